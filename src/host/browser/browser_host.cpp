// The browser machine: a <canvas> on the page shows video memory, the
// pointer and keyboard come from DOM events, tones go out through WebAudio.
// The game blocks and polls; built with ASYNCIFY, every poll and every Delay
// sleeps through emscripten_sleep, so the page runs its events meanwhile.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "host/common/pointer_state.h"
#include "host/host.h"

// The page side. Its state lives in Module.qv; DOM events are queued there
// and read at the game's next poll, as the desktop reads SDL's queue.
// Event records: [kind, x, y, button] with x, y in picture pixels.

// clang-format off
EM_JS(int, qv_open, (int width, int height), {
  var canvas = Module['canvas'] || document.querySelector('canvas');
  if (!canvas || !canvas.getContext) return 0;
  var ctx = canvas.getContext('2d', { alpha: false });
  if (!ctx) return 0;
  canvas.width = width;
  canvas.height = height;
  var q = { canvas: canvas, ctx: ctx, width: width, height: height, events: [],
            gestured: false, audio: null, osc: null, gain: null, shown: false };
  Module['qv'] = q;

  // The largest whole scale in device pixels that fits; below 1:1 the
  // picture is squeezed smoothly so that thin lines survive.
  function fit() {
    var dpr = window.devicePixelRatio || 1;
    var w = window.innerWidth, h = window.innerHeight;
    var s = Math.floor(Math.min(w * dpr / width, h * dpr / height));
    var cw, ch;
    if (s >= 1) {
      cw = width * s / dpr;
      ch = height * s / dpr;
      canvas.style.imageRendering = 'pixelated';
    } else {
      var f = Math.min(w / width, h / height);
      cw = width * f;
      ch = height * f;
      canvas.style.imageRendering = 'auto';
    }
    canvas.style.width = cw + 'px';
    canvas.style.height = ch + 'px';
    // On a device pixel, so that every picture pixel covers whole ones.
    canvas.style.left = Math.max(0, Math.floor((w - cw) / 2 * dpr)) / dpr + 'px';
    canvas.style.top = Math.max(0, Math.floor((h - ch) / 2 * dpr)) / dpr + 'px';
  }
  function toPicture(e) {
    var r = canvas.getBoundingClientRect();
    var x = Math.floor((e.clientX - r.left) * width / Math.max(r.width, 1));
    var y = Math.floor((e.clientY - r.top) * height / Math.max(r.height, 1));
    return [Math.min(Math.max(x, 0), width - 1), Math.min(Math.max(y, 0), height - 1)];
  }
  // DOM numbers left 0, middle 1, right 2; the game's are left, right, middle.
  var buttonIndex = [0, 2, 1];
  function push(kind, e, button) {
    if (q.closed) return;
    var p = e ? toPicture(e) : [-1, -1];
    q.events.push([kind, p[0], p[1], button]);
  }
  // Browsers let a page sound only after a press or a key: the context is
  // made (or resumed) then, from the event and again from the game's loop.
  q.wakeAudio = function() {
    if (!q.gestured || q.closed) return;
    if (!q.audio) {
      var Context = window.AudioContext || window.webkitAudioContext;
      if (!Context) return;
      try {
        var a = new Context();
        var osc = a.createOscillator();
        var gain = a.createGain();
        osc.type = 'square';
        gain.gain.value = 0;
        osc.connect(gain);
        gain.connect(a.destination);
        osc.start();
        var told = false;
        var tell = function() {
          if (a.state === 'running' && !told) console.log('quorvel: sound on');
          told = told || a.state === 'running';
        };
        a.onstatechange = tell;
        tell();
        q.audio = a;
        q.osc = osc;
        q.gain = gain;
      } catch (err) {
        q.gestured = false;  // no sound here: play silently
        return;
      }
    }
    if (q.audio.state === 'suspended') q.audio.resume().catch(function() {});
  };
  function gesture() {
    q.gestured = true;
    q.wakeAudio();
  }
  canvas.addEventListener('mousedown', function(e) {
    e.preventDefault();  // no text selection, no middle-button scrolling
    if (e.button <= 2) push(2, e, buttonIndex[e.button]);
    gesture();
  });
  window.addEventListener('mouseup', function(e) {
    if (e.button <= 2) push(3, e, buttonIndex[e.button]);
  });
  window.addEventListener('mousemove', function(e) { push(1, e, 0); });
  canvas.addEventListener('contextmenu', function(e) { e.preventDefault(); });
  // A release outside the page is never seen: let go of everything.
  window.addEventListener('blur', function() {
    for (var b = 0; b < 3; ++b) push(3, null, b);
  });
  var modifiers = ['Shift', 'Control', 'Alt', 'AltGraph', 'Meta', 'OS', 'CapsLock', 'NumLock', 'ScrollLock'];
  window.addEventListener('keydown', function(e) {
    if (modifiers.indexOf(e.key) < 0) push(4, null, 0);
    gesture();
  });
  window.addEventListener('resize', fit);
  fit();
  return 1;
});

// After the program: no more events queue up unread, the page's own cursor
// is back and the sound device is let go.
EM_JS(void, qv_close, (void), {
  var q = Module['qv'];
  if (!q) return;
  q.closed = true;
  q.events.length = 0;
  q.canvas.style.cursor = 'default';
  if (q.audio) q.audio.close().catch(function() {});
});

EM_JS(int, qv_next_event, (int* out), {
  var q = Module['qv'];
  if (!q || q.events.length === 0) return 0;
  var e = q.events.shift();
  for (var i = 0; i < 4; ++i) HEAP32[(out >> 2) + i] = e[i];
  return 1;
});

EM_JS(void, qv_show, (const uint8_t* rgba), {
  var q = Module['qv'];
  var pixels = new Uint8ClampedArray(HEAPU8.buffer, rgba, q.width * q.height * 4);
  q.ctx.putImageData(new ImageData(pixels, q.width, q.height), 0, 0);
  if (!q.shown) {
    q.shown = true;
    console.log('quorvel: first frame after ' + Math.round(performance.now()) + ' ms');
  }
});

EM_JS(void, qv_cursor, (int shown), {
  var q = Module['qv'];
  if (q) q.canvas.style.cursor = shown ? 'default' : 'none';
});

EM_JS(void, qv_wake_audio, (void), {
  var q = Module['qv'];
  if (q) q.wakeAudio();
});

EM_JS(void, qv_tone, (int hz), {
  var q = Module['qv'];
  if (!q || !q.audio) return;
  var t = q.audio.currentTime;
  if (hz > 0) q.osc.frequency.setValueAtTime(hz, t);
  q.gain.gain.cancelScheduledValues(t);
  // A millisecond's ramp keeps on and off from clicking.
  q.gain.gain.setTargetAtTime(hz > 0 ? 0.08 : 0, t, 0.001);
});
// clang-format on

namespace host {
namespace {

double StartMs() {
  static const double start = emscripten_get_now();
  return start;
}
// Pin "start" to program start rather than to the first Millis().
[[maybe_unused]] const double pinnedStart = StartMs();

double NowMs() { return emscripten_get_now() - StartMs(); }

// A polling loop rests this long per round, so it idles yet answers a
// click within a few milliseconds.
constexpr double PollGapMs = 4;
// The text screen's blink step.
constexpr uint32_t BlinkStepMs = 267;

struct Screen {
  bool open = false;
  std::vector<uint32_t> rgb = std::vector<uint32_t>(ScreenWidth * ScreenHeight);
  std::vector<uint8_t> rgba = std::vector<uint8_t>(ScreenWidth * ScreenHeight * 4);
  unsigned shownVersion = 0;
  uint32_t shownBlinkStep = 0;
  bool dirty = true;
};
Screen screen;
bool pointerShown = false;  // hidden until the game shows it, like a reset driver

PointerState pointer;
bool keyWaiting = false;

enum class Poll { Other, Position };
Poll lastPoll = Poll::Other;
double lastPollEndMs = -PollGapMs;
bool waitingForPlayer = false;

enum EventKind { Move = 1, Down = 2, Up = 3, Key = 4 };

void Present() {
  const uint32_t now = Millis();
  RenderPicture(screen.rgb.data(), now);
  uint8_t* out = screen.rgba.data();
  for (uint32_t c : screen.rgb) {
    *out++ = static_cast<uint8_t>(c >> 16);
    *out++ = static_cast<uint8_t>(c >> 8);
    *out++ = static_cast<uint8_t>(c);
    *out++ = 255;
  }
  qv_show(screen.rgba.data());
  screen.shownVersion = Video().Version;
  screen.shownBlinkStep = now / BlinkStepMs;
  screen.dirty = false;
}

void PresentIfChanged() {
  if (!screen.open) return;
  const VideoMemory& v = Video();
  const bool blinkMoved = !v.GraphicsMode && Millis() / BlinkStepMs != screen.shownBlinkStep;
  if (screen.dirty || v.Version != screen.shownVersion || blinkMoved) Present();
}

void Handle(const int (&e)[4]) {
  const int kind = e[0], b = e[3];
  if (kind == Key) {
    keyWaiting = true;
    return;
  }
  if (e[1] >= 0) {
    pointer.X = e[1];
    pointer.Y = e[2];
  }
  if (kind == Down || kind == Up) PointerButtonChange(pointer, b, kind == Down);
}

void Drain() {
  int e[4];
  while (qv_next_event(e)) Handle(e);
}

// Yields to the page for about ms milliseconds (a browser rounds short
// sleeps up to a few).
void Sleep(double ms) { emscripten_sleep(static_cast<unsigned>(std::max(0.0, std::ceil(ms)))); }

// One poll of the devices: events in, picture out, and, while the game
// waits for the player, a turn for the page, at least long enough that the
// waiting loop does not spin. A busy game's polls (inside a tune) take
// no turn: its pauses give the page its turns, and a poll must not stretch
// a note.
void PollDevices(Poll kind) {
  Drain();
  PresentIfChanged();
  qv_wake_audio();
  if (waitingForPlayer) {
    Sleep(PollGapMs - (NowMs() - lastPollEndMs));
    Drain();
    PresentIfChanged();
  }
  lastPoll = kind;
  lastPollEndMs = NowMs();
}

}  // namespace

bool MousePresent() { return true; }
bool VgaPresent() { return true; }

bool EnterGraphics(std::string& reason) {
  if (!screen.open) {
    if (!qv_open(ScreenWidth, ScreenHeight)) {
      reason = "the page has no canvas to draw on";
      return false;
    }
    screen.open = true;
    qv_cursor(pointerShown);
    std::atexit([] { qv_close(); });
  }
  // Shown at the next poll or pause, with what the game has drawn by then.
  screen.dirty = true;
  return true;
}

void LeaveGraphics() {
  // The canvas stays and shows the text screen from now on.
  screen.dirty = true;
}

void PointerPosition(int& x, int& y) {
  PollDevices(Poll::Position);
  ReadPointerPosition(pointer, x, y);
}

void PointerButtons(bool& left, bool& right, bool& middle) {
  LeftPress press;
  PointerButtons(left, right, middle, press);
}

void PointerButtons(bool& left, bool& right, bool& middle, LeftPress& press) {
  // Buttons read right after the position answer from the same events;
  // a click arriving between the two reads would otherwise pair with the
  // place before it. Such a click is kept for the next poll.
  const bool paired = lastPoll == Poll::Position;
  if (!paired) PollDevices(Poll::Other);
  ReadPointerButtons(pointer, left, right, middle, press);
  if (paired) {
    Drain();
    PresentIfChanged();
    lastPoll = Poll::Other;
  }
}

void SetWaiting(bool waiting) { waitingForPlayer = waiting; }

void ShowPointer(bool shown) {
  pointerShown = shown;
  if (screen.open) qv_cursor(shown);
}

bool KeyWaiting() {
  PollDevices(Poll::Other);
  return keyWaiting;
}

void ToneOn(int hz) {
  qv_wake_audio();
  qv_tone(std::max(hz, 0));
}

void ToneOff() { qv_tone(0); }

uint32_t Millis() { return static_cast<uint32_t>(NowMs()); }

void Delay(uint32_t ms) {
  // Timed from the clock: a browser's sleeps run long.
  const double end = NowMs() + ms;
  for (;;) {
    Drain();
    PresentIfChanged();
    const double now = NowMs();
    if (now >= end) break;
    double wake = end;
    if (screen.open && !Video().GraphicsMode) {
      // Blinking text goes on during a long pause.
      wake = std::min(wake, (std::floor(now / BlinkStepMs) + 1) * BlinkStepMs);
    }
    Sleep(wake - now);
  }
  lastPoll = Poll::Other;
  lastPollEndMs = NowMs();
}

uint32_t ClockSeed() {
  const double us = emscripten_date_now() * 1000.0 + emscripten_get_now() * 1000.0;
  const uint64_t v = static_cast<uint64_t>(us);
  return static_cast<uint32_t>(v ^ (v >> 32));
}

}  // namespace host
