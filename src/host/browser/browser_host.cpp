// The browser machine: a <canvas> on the page shows video memory, scaled to
// the screen by the rule the desktop window uses, the pointer (mouse, pen
// or touch) and keyboard come from DOM events, tones go out through WebAudio.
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

#include "host/common/key_pointer.h"
#include "host/common/no_keys.h"
#include "host/common/requests.h"
#include "host/common/picture_scale.h"
#include "host/common/pointer_state.h"
#include "host/common/video.h"
#include "host/host.h"

// The page side. Its state lives in Module.qv; DOM events are queued there
// and read at the game's next poll, as the desktop reads SDL's queue.
// Event records: [kind, x, y, button], x and y in the canvas's own pixels
// (NaN: no place). The canvas holds exactly the device pixels the picture
// covers; the host sizes and places it, and draws it, by the shared
// scaling rule. The keys that are no key come as their names, each
// followed by a space (NoKeyNames).

// clang-format off
EM_JS(int, qv_open, (const char* noKeys), {
  var canvas = Module['canvas'] || document.querySelector('canvas');
  if (!canvas || !canvas.getContext) return 0;
  var ctx = canvas.getContext('2d', { alpha: false });
  if (!ctx) return 0;
  var q = { canvas: canvas, ctx: ctx, events: [], measureWanted: true, ratio: 1, left: 0, top: 0,
            noSound: false, audio: null, osc: null, gain: null, shown: false,
            hz: 0, level: 10, muted: false, muteHidden: false };
  Module['qv'] = q;

  // The output is the visual viewport in device pixels: what a phone
  // shows after rotation, with its toolbars and keyboard taken away.
  q.measure = function() {
    var v = window.visualViewport;
    q.ratio = window.devicePixelRatio || 1;
    q.left = v ? v.offsetLeft : 0;
    q.top = v ? v.offsetTop : 0;
    var w = v ? v.width : window.innerWidth, h = v ? v.height : window.innerHeight;
    return [Math.max(1, Math.floor(w * q.ratio + 0.01)), Math.max(1, Math.floor(h * q.ratio + 0.01))];
  };
  function remeasure() { q.measureWanted = true; }
  window.addEventListener('resize', remeasure);
  if (window.visualViewport) {
    window.visualViewport.addEventListener('resize', remeasure);
    window.visualViewport.addEventListener('scroll', remeasure);
  }
  // A window moved to a screen of another density changes no size.
  (function watchRatio() {
    if (!window.matchMedia) return;
    var m = window.matchMedia('(resolution: ' + (window.devicePixelRatio || 1) + 'dppx)');
    if (!m.addEventListener) return;
    m.addEventListener('change', function changed() {
      m.removeEventListener('change', changed);
      remeasure();
      watchRatio();
    });
  })();

  function toCanvas(e) {
    var r = canvas.getBoundingClientRect();
    return [(e.clientX - r.left) * canvas.width / Math.max(r.width, 1),
            (e.clientY - r.top) * canvas.height / Math.max(r.height, 1)];
  }
  function push(kind, place, button) {
    if (q.closed) return;
    // When it happened, on the clock of emscripten_get_now, not when the
    // game reads it: the game may be busy.
    q.events.push([kind, place ? place[0] : NaN, place ? place[1] : NaN, button, performance.now()]);
  }
  // The tone's loudness: the volume option, the mute key, and with
  // mute-when-hidden the tab in the background. A square wave at full
  // gain is loud: 0.08 is the old loudness.
  q.setGain = function() {
    if (!q.audio) return;
    var silent = q.muted || (q.muteHidden && document.hidden);
    var t = q.audio.currentTime;
    q.gain.gain.cancelScheduledValues(t);
    // A millisecond's ramp keeps on and off from clicking.
    q.gain.gain.setTargetAtTime(q.hz > 0 && !silent ? 0.08 * q.level / 10 : 0, t, 0.001);
  };
  document.addEventListener('visibilitychange', function() { q.setGain(); });

  // Browsers let a page sound only after the player's activation of it:
  // the context is made, or resumed, inside the event that counts as one
  // (a mouse press, a touch's release, a key), never from the game's loop,
  // which would only earn a warning at every poll.
  function gesture() {
    if (q.closed) return;
    var u = navigator.userActivation;
    if (u && !u.hasBeenActive) return;  // a touch's down: its up counts
    if (!q.audio) {
      var Context = window.AudioContext || window.webkitAudioContext;
      if (!Context || q.noSound) return;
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
        // A tone begun before the sound was let in is heard from now on.
        if (q.hz > 0) osc.frequency.setValueAtTime(q.hz, a.currentTime);
        q.setGain();
      } catch (err) {
        q.noSound = true;  // no sound here: play silently
        return;
      }
    }
    if (q.audio.state === 'suspended') q.audio.resume().catch(function() {});
  }

  // Mouse, pen and touch alike through Pointer Events. The primary pointer
  // is the mouse: a touch is a left press. A second finger held on the
  // canvas is the right button (held, it silences a tune). The bits of `buttons` (left 1, right 2, middle 4) are in the
  // game's button order. Presses begin on the canvas only (a second button
  // while one is held comes as a move), releases count anywhere; the canvas
  // captures the pointer, so a release outside the page still arrives.
  var held = 0, second = null;
  function secondFinger(e) {
    if (e.pointerType !== 'touch') return;
    if (e.type === 'pointerdown' && second === null && e.target === canvas) {
      second = e.pointerId;
      push(2, null, 1);
    } else if ((e.type === 'pointerup' || e.type === 'pointercancel') && e.pointerId === second) {
      second = null;
      push(3, null, 1);
    }
  }
  function pointer(e) {
    if (!e.isPrimary) return secondFinger(e);
    var place = toCanvas(e);
    var now = e.type === 'pointerup' || e.type === 'pointercancel' ? 0 : e.buttons & 7;
    var mayPress = e.target === canvas && (e.type === 'pointerdown' || held !== 0);
    push(1, place, 0);
    for (var b = 0; b < 3; ++b) {
      var bit = 1 << b;
      if ((now & bit) && !(held & bit) && mayPress) {
        held |= bit;
        // Shift held at the press rides as 8 (Shift and Back is Forward).
        push(2, place, b | (e.shiftKey ? 8 : 0));
      } else if (!(now & bit) && (held & bit)) {
        held &= ~bit;
        push(3, place, b);
      }
    }
  }
  canvas.addEventListener('pointerdown', function(e) {
    if (!e.isPrimary) return;
    e.preventDefault();  // no text selection, no focus, no mouse events after it
    try { canvas.setPointerCapture(e.pointerId); } catch (err) {}
    gesture();
  });
  // Touch lends a page its sound only at the release.
  window.addEventListener('pointerup', function(e) { if (e.isPrimary) gesture(); });
  window.addEventListener('touchend', gesture);
  ['pointerdown', 'pointermove', 'pointerup', 'pointercancel'].forEach(function(type) {
    window.addEventListener(type, pointer);
  });
  // No middle-button scrolling, and no long-press menu on a touch screen.
  canvas.addEventListener('mousedown', function(e) { e.preventDefault(); });
  canvas.addEventListener('contextmenu', function(e) { e.preventDefault(); });
  // A release outside the page is never seen: let go of everything.
  window.addEventListener('blur', function() {
    for (var b = 0; b < 3; ++b) if ((held & (1 << b)) || (b === 1 && second !== null)) push(3, null, b);
    held = 0;
    second = null;
  });
  // The page's Options control: F2's request.
  q.askOptions = function() { push(6, null, 0); };
  var modifiers = UTF8ToString(noKeys).split(' ');
  modifiers.pop();
  // M mutes or sounds again for the run; the page's bar says so.
  window.addEventListener('keydown', function(e) {
    // F2 asks for the Options window; it is no key for the game.
    if (e.key === 'F2') {
      e.preventDefault();
      if (!e.repeat) push(6, null, 0);
    } else if ((e.key === 'y' || e.key === 'Y') && e.ctrlKey && !e.altKey && !e.metaKey) {
      // Ctrl+Y: Forward in the game's history, no key of the game's.
      e.preventDefault();
      if (!e.repeat) push(8, null, 0);
    } else if ((e.key === 'm' || e.key === 'M') && !e.ctrlKey && !e.altKey && !e.metaKey) {
      if (!e.repeat) {
        q.muted = !q.muted;
        q.setGain();
        if (Module['onMuted']) Module['onMuted'](q.muted);
      }
      push(5, null, 0);
    } else if (modifiers.indexOf(e.key) < 0 && !(q.pointerKey && q.pointerKey(e))) {
      push(4, null, 0);
    }
    gesture();
  });
  return 1;
});

// The keyboard's pointer (key_pointer.h): its keys, by KeyboardEvent.code,
// come as [7, down, repeat, key, time] (key -1: every key let go). Only
// keys meant for the page are taken: a focused control (Play again, the
// manual's link) keeps Enter and Space, and no arrow or Space scrolls.
// Moved by a key, the pointer is drawn where the keys put it, as the page
// cannot move the mouse's own cursor; the mouse's next move takes it away.
EM_JS(void, qv_keys_open, (const char* names), {
  var q = Module['qv'];
  var keys = UTF8ToString(names).split(' ');
  keys.pop();
  function queue(down, repeat, k) {
    if (!q.closed) q.events.push([7, down, repeat, k, performance.now()]);
  }
  function forGame(e) {
    var t = e.target;
    return !t || t === window || t === document || t === document.body || t === document.documentElement ||
           t === q.canvas;
  }
  q.pointerKey = function(e) {
    var k = keys.indexOf(e.code);
    if (k < 0 || e.ctrlKey || e.altKey || e.metaKey || !forGame(e)) return false;
    e.preventDefault();
    queue(1, e.repeat ? 1 : 0, k);
    return true;
  };
  window.addEventListener('keyup', function(e) {
    var k = keys.indexOf(e.code);
    if (k < 0) return;
    if (forGame(e)) e.preventDefault();
    queue(0, 0, k);
  });
  window.addEventListener('blur', function() { queue(0, 0, -1); });
  var svg = 'http://www.w3.org/2000/svg';
  var arrow = document.createElementNS(svg, 'svg');
  arrow.setAttribute('width', '12');
  arrow.setAttribute('height', '19');
  arrow.setAttribute('aria-hidden', 'true');
  var path = document.createElementNS(svg, 'path');
  path.setAttribute('d', 'M0.5 0.5 L0.5 16 L4.5 12 L7.5 18.5 L9.5 17.5 L6.5 11.5 L11.5 11.5 Z');
  path.setAttribute('fill', '#ffffff');
  path.setAttribute('stroke', '#000000');
  arrow.appendChild(path);
  arrow.style.position = 'fixed';
  arrow.style.pointerEvents = 'none';
  arrow.style.display = 'none';
  document.body.appendChild(arrow);
  q.keyArrow = arrow;
});

// The keys' pointer drawn at picture point (x, y), or not at all.
EM_JS(void, qv_key_cursor, (int x, int y, int shown), {
  var q = Module['qv'];
  if (!q || !q.keyArrow) return;
  if (!shown || q.closed) {
    q.keyArrow.style.display = 'none';
    return;
  }
  var r = q.canvas.getBoundingClientRect();
  q.keyArrow.style.left = r.left + (x + 0.5) * r.width / 640 + 'px';
  q.keyArrow.style.top = r.top + (y + 0.5) * r.height / 480 + 'px';
  q.keyArrow.style.display = 'block';
});

// The output's size in device pixels, when it may have changed since the
// last answer; 0 when it has not.
EM_JS(int, qv_measure, (int* size), {
  var q = Module['qv'];
  if (!q || !q.measureWanted) return 0;
  q.measureWanted = false;
  var s = q.measure();
  HEAP32[size >> 2] = s[0];
  HEAP32[(size >> 2) + 1] = s[1];
  return 1;
});

// Gives the canvas w x h pixels at (x, y) of the output, each on a device
// pixel. 1 when its pixels were cleared by the change of size.
EM_JS(int, qv_place, (int x, int y, int w, int h), {
  var q = Module['qv'];
  var c = q.canvas;
  var resized = c.width !== w || c.height !== h;
  if (resized) {
    c.width = w;
    c.height = h;
  }
  var r = q.ratio;
  c.style.width = w / r + 'px';
  c.style.height = h / r + 'px';
  c.style.left = (Math.round(q.left * r) + x) / r + 'px';
  c.style.top = (Math.round(q.top * r) + y) / r + 'px';
  if (Module['onPlaced']) Module['onPlaced'](x / r, y / r, w / r, h / r);
  return resized ? 1 : 0;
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

EM_JS(int, qv_next_event, (double* out), {
  var q = Module['qv'];
  if (!q || q.events.length === 0) return 0;
  var e = q.events.shift();
  for (var i = 0; i < 5; ++i) HEAPF64[(out >> 3) + i] = e[i];
  return 1;
});

// Puts area (x, y, w, h) of the canvas's pixels, RGBA bytes of the whole
// canvas at `rgba`, on the canvas.
EM_JS(void, qv_show, (const uint32_t* rgba, int x, int y, int w, int h), {
  var q = Module['qv'];
  var c = q.canvas;
  var pixels = new Uint8ClampedArray(HEAPU8.buffer, rgba, c.width * c.height * 4);
  q.ctx.putImageData(new ImageData(pixels, c.width, c.height), 0, 0, x, y, w, h);
  if (!q.shown) {
    q.shown = true;
    console.log('quorvel: first frame after ' + Math.round(performance.now()) + ' ms');
    if (Module['onFirstFrame']) Module['onFirstFrame']();
  }
});

EM_JS(void, qv_cursor, (int shown), {
  var q = Module['qv'];
  if (q) q.canvas.style.cursor = shown ? 'default' : 'none';
});

EM_JS(void, qv_tone, (int hz), {
  var q = Module['qv'];
  if (!q) return;
  q.hz = hz;
  if (!q.audio) return;
  if (hz > 0) q.osc.frequency.setValueAtTime(hz, q.audio.currentTime);
  q.setGain();
});

EM_JS(void, qv_loudness, (int level, int muteHidden), {
  var q = Module['qv'];
  if (!q) return;
  q.level = level;
  q.muteHidden = !!muteHidden;
  q.setGain();
});

// Words for a screen reader: the page's live regions (Module.onSay).
EM_JS(void, qv_say, (const char* text, int urgent), {
  if (Module['onSay']) Module['onSay'](UTF8ToString(text), !!urgent);
});

// The page's prefers-reduced-motion as it is now: the list's answer
// follows every change of the system's wish.
EM_JS(int, qv_reduced_motion, (void), {
  if (!window.matchMedia) return 0;
  if (!Module['qvMotion']) Module['qvMotion'] = window.matchMedia('(prefers-reduced-motion: reduce)');
  return Module['qvMotion'].matches ? 1 : 0;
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

struct Screen {
  bool open = false;
  ShownPicture picture;  // All: all of the canvas to be drawn again
  // The canvas: the picture scaled to the output, without the black bars
  // (the page's background), so the fit lies at (0, 0). Its pixels as
  // RGBA bytes, the order ImageData wants.
  PixelRect fit{0, 0, ScreenWidth, ScreenHeight};
  std::vector<uint32_t> pixels;
};
Screen screen;
bool pointerShown = false;  // hidden until the game shows it, like a reset driver

PointerState pointer;
bool keyWaiting = false;

double lastPollEndMs = -PollGapMs;
bool waitingForPlayer = false;

enum EventKind { Move = 1, Down = 2, Up = 3, Key = 4, MuteKey = 5, OptionsKey = 6, PointerKeyEvent = 7, ForwardKey = 8 };

// The keyboard's pointer, and whether the keys placed it last (it is then
// drawn there while the game shows the pointer).
KeyPointer pointerKeys;
bool keyPlaced = false;
// The place of the last move, in canvas pixels. A browser sends a move
// again where the mouse already was when something changes under it;
// that is no move of the hand and leaves the keys' pointer where it is.
double lastMoveX = NAN, lastMoveY = NAN;

void ShowKeyCursor() { qv_key_cursor(pointer.X, pointer.Y, keyPlaced && pointerShown); }

// Kept here until the page is open.
int toneVolume = 10;
bool muteWhenHidden = false;

// Follows the output's size: the picture is placed by the shared rule, and
// the canvas holds just the device pixels it covers.
void Layout() {
  int size[2];
  if (!qv_measure(size)) return;
  const PixelRect fit = FitPicture(size[0], size[1]);
  if (qv_place(fit.X, fit.Y, fit.W, fit.H) || fit.W != screen.fit.W || fit.H != screen.fit.H) screen.picture.All = true;
  screen.fit = {0, 0, fit.W, fit.H};
  if (keyPlaced) ShowKeyCursor();
}

// ScalePicture's 0xRRGGBB to the canvas's R, G, B, A bytes.
void ToCanvasBytes(const PixelRect& out) {
  for (int y = out.Y; y < out.Y + out.H; ++y) {
    uint32_t* p = screen.pixels.data() + static_cast<size_t>(y) * screen.fit.W + out.X;
    for (int i = 0; i < out.W; ++i) {
      const uint32_t c = p[i];
      p[i] = 0xFF000000u | (c & 0xFFu) << 16 | (c & 0xFF00u) | (c >> 16 & 0xFFu);
    }
  }
}

// Shows the picture: only the parts that changed since the last frame, or
// all of it after a change of size.
void PresentIfChanged() {
  if (!screen.open) return;
  Layout();
  const PixelRect& fit = screen.fit;
  screen.pixels.resize(static_cast<size_t>(fit.W) * fit.H);
  for (const PixelRect& out : UpdatePicture(screen.picture, Millis(), {screen.pixels.data(), fit.W, fit})) {
    ToCanvasBytes(out);
    qv_show(screen.pixels.data(), out.X, out.Y, out.W, out.H);
  }
}

// Places arrive in canvas pixels and are mapped back through the rule
// that drew it. Events drawn on one canvas are all read before the canvas
// changes (Drain comes before Layout), so each maps through the fit it was
// made on.
// During play a key of the pointer is its move or its button and no key
// waiting; on the text screen it is a key like any other. Let go, it lets
// go of its button in either.
void HandlePointerKey(const double (&e)[5], uint32_t ms) {
  const bool down = e[1] != 0, repeat = e[2] != 0;
  const int k = static_cast<int>(e[3]);
  if (k < 0 || k >= static_cast<int>(PointerKey::Count)) {
    ReleasePointerKeys(pointerKeys, pointer, ms);
    return;
  }
  if (down && !Video().GraphicsMode) {
    keyWaiting = true;
    return;
  }
  if (!PointerKeyChange(pointerKeys, pointer, static_cast<PointerKey>(k), down, repeat, ms)) return;
  keyPlaced = true;
  ShowKeyCursor();
}

void Handle(const double (&e)[5]) {
  const int kind = static_cast<int>(e[0]), b = static_cast<int>(e[3]);
  if (kind == PointerKeyEvent) {
    HandlePointerKey(e, static_cast<uint32_t>(std::max(std::min(e[4] - StartMs(), NowMs()), 0.0)));
    return;
  }
  // The mute key is a key on the text screen only: pressed during play it
  // must not be kept for the closing screen.
  if (kind == Key || (kind == MuteKey && !Video().GraphicsMode)) {
    keyWaiting = true;
    return;
  }
  if (kind == OptionsKey) {
    AskForOptions();
    return;
  }
  if (kind == ForwardKey) {
    AskForForward();
    return;
  }
  if (kind == MuteKey) return;
  if (kind == Move && e[1] == lastMoveX && e[2] == lastMoveY) return;
  if (kind == Move) {
    lastMoveX = e[1];
    lastMoveY = e[2];
  }
  if (!std::isnan(e[1]) && !std::isnan(e[2])) {
    OutputToPicture(screen.fit, e[1], e[2], pointer.X, pointer.Y);
    if (keyPlaced) {
      keyPlaced = false;
      ShowKeyCursor();
    }
  }
  // The browser keeps no count of quick presses that a pointer event would
  // tell, so the game judges double clicks itself.
  const double at = std::min(e[4] - StartMs(), NowMs());
  if (kind == Down || kind == Up)
    PointerButtonChange(pointer, b & 7, kind == Down, static_cast<uint32_t>(std::max(at, 0.0)), 0, (b & 8) != 0);
}

void Drain() {
  double e[5];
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
void PollDevices() {
  EndPointerPair(pointer);
  Drain();
  PresentIfChanged();
  if (waitingForPlayer) {
    Sleep(PollGapMs - (NowMs() - lastPollEndMs));
    Drain();
    PresentIfChanged();
  }
  lastPollEndMs = NowMs();
}

}  // namespace

bool MousePresent() { return true; }
bool VgaPresent() { return true; }

bool EnterGraphics(std::string& reason) {
  if (!screen.open) {
    if (!qv_open(NoKeyNames())) {
      reason = "the page has no canvas to draw on";
      return false;
    }
    screen.open = true;
    qv_keys_open(PointerKeyPageNames());
    qv_cursor(pointerShown);
    qv_loudness(toneVolume, muteWhenHidden);
    std::atexit([] { qv_close(); });
  }
  // Shown at the next poll or pause, with what the game has drawn by then.
  screen.picture.All = true;
  return true;
}

void LeaveGraphics() {
  // The canvas stays and shows the text screen from now on.
  screen.picture.All = true;
}

void PointerPosition(int& x, int& y) {
  PollDevices();
  ReadPointerPosition(pointer, x, y);
}

void PointerButtons(bool& left, bool& right, bool& middle, LeftPress& press, bool take) {
  if (ButtonsReadPolls(pointer)) PollDevices();
  ReadPointerButtons(pointer, left, right, middle, press, take);
}

void SetWaiting(bool waiting) { waitingForPlayer = waiting; }

void ShowPointer(bool shown) {
  pointerShown = shown;
  if (screen.open) qv_cursor(shown);
  if (screen.open && keyPlaced) ShowKeyCursor();
}

bool KeyWaiting() {
  PollDevices();
  return keyWaiting;
}

void ToneOn(int hz) {
  qv_tone(std::max(hz, 0));
}

void ToneOff() { qv_tone(0); }

void SetToneVolume(int level) {
  toneVolume = std::clamp(level, 0, 10);
  if (screen.open) qv_loudness(toneVolume, muteWhenHidden);
}

void SetMuteWhenHidden(bool on) {
  muteWhenHidden = on;
  if (screen.open) qv_loudness(toneVolume, muteWhenHidden);
}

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
      wake = std::min(wake, NextBlinkStepUs(static_cast<int64_t>(now * 1000)) / 1000.0);
    }
    Sleep(wake - now);
  }
  EndPointerPair(pointer);
  lastPollEndMs = NowMs();
}

void Say(const std::string& text, bool urgent) { qv_say(text.c_str(), urgent); }

bool ReducedMotion() { return qv_reduced_motion() != 0; }

uint32_t ClockSeed() {
  const double us = emscripten_date_now() * 1000.0 + emscripten_get_now() * 1000.0;
  const uint64_t v = static_cast<uint64_t>(us);
  return static_cast<uint32_t>(v ^ (v >> 32));
}

}  // namespace host
