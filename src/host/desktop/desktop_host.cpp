// The desktop machine: an SDL2 window shows video memory, the pointer and
// keyboard come from its events, tones go out through SDL audio. The game
// blocks and polls; every poll and every Delay pumps the window here.
#define SDL_MAIN_HANDLED
#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "host/common/pointer_state.h"
#include "host/host.h"

namespace host {
namespace {

using Clock = std::chrono::steady_clock;

Clock::time_point StartTime() {
  static const Clock::time_point start = Clock::now();
  return start;
}
// Pin "start" to program start rather than to the first Millis().
[[maybe_unused]] const Clock::time_point pinnedStart = StartTime();

int64_t MicrosNow() {
  return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - StartTime()).count();
}

// A polling loop that waits for the player rests this long per round, so
// it idles (under 1 % of a core); an event ends the rest at once, so a
// click is still answered within a frame. Polls of a busy game never rest.
constexpr int64_t PollGapUs = 10000;
bool waitingForPlayer = false;
// The text screen's blink step.
constexpr uint32_t BlinkStepMs = 267;

struct Window {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  std::vector<uint32_t> rgb = std::vector<uint32_t>(ScreenWidth * ScreenHeight);
  unsigned shownVersion = 0;
  uint32_t shownBlinkStep = 0;
  bool dirty = true;  // exposed or resized: show again even if unchanged
};
Window win;
bool pointerShown = false;  // hidden until the game shows it, like a reset driver

PointerState pointer;
bool keyWaiting = false;

// QUORVEL_TRACE=1: monotonic timestamps on stderr for scripts/bench_desktop.sh.
const bool tracing = [] {
  const char* t = std::getenv("QUORVEL_TRACE");
  return t && std::string(t) == "1";
}();
bool tracedPicture = false;
int64_t tracePressUs = -1;
int tracePressX = 0, tracePressY = 0;

void Trace(const char* what, const std::string& more = "") {
  const auto us = std::chrono::duration_cast<std::chrono::microseconds>(
                      Clock::now().time_since_epoch()).count();
  std::fprintf(stderr, "quorvel-trace %s mono_us=%lld%s\n", what, static_cast<long long>(us), more.c_str());
}

// Called right after a frame goes out; each frame within 2 s of a left press
// tells the colour under the press, so a trace shows when a stone appears.
void TracePresent() {
  static bool first = true;
  if (first) Trace("first-present");
  first = false;
  const auto lit = [](uint32_t c) { return (c & 0xFFFFFF) != 0; };
  if (!tracedPicture && std::any_of(win.rgb.begin(), win.rgb.end(), lit)) {
    tracedPicture = true;
    Trace("first-picture");
  }
  if (tracePressUs >= 0 && MicrosNow() - tracePressUs < 2000000) {
    char colour[24];
    const uint32_t c = win.rgb[tracePressY * ScreenWidth + tracePressX] & 0xFFFFFF;
    std::snprintf(colour, sizeof colour, " colour=#%06X", static_cast<unsigned>(c));
    Trace("present-after-press", colour);
  }
}

enum class Poll { Other, Position };
Poll lastPoll = Poll::Other;
int64_t lastPollEndUs = -PollGapUs;

// The tone generator. The callback runs on SDL's audio thread and shares
// only these atomics with the game.
std::atomic<int> toneHz{0};
std::atomic<int> sampleRate{48000};
SDL_AudioDeviceID audioDevice = 0;
bool audioTried = false;

void AudioCallback(void*, Uint8* stream, int len) {
  // Owned by the audio thread alone.
  static double phase = 0;  // 0..1 within a period
  static float gain = 0;
  const int16_t amplitude = 3000;
  const int rate = sampleRate.load();
  const int hz = toneHz.load();
  const float target = hz > 0 ? 1.0f : 0.0f;
  const float step = 1000.0f / rate;  // a 1 ms ramp keeps on/off from clicking
  auto* out = reinterpret_cast<int16_t*>(stream);
  const int samples = len / static_cast<int>(sizeof(int16_t));
  for (int i = 0; i < samples; ++i) {
    if (gain < target) gain = std::min(target, gain + step);
    else if (gain > target) gain = std::max(target, gain - step);
    if (hz > 0) {
      phase += static_cast<double>(hz) / rate;
      if (phase >= 1) phase -= std::floor(phase);
    }
    const float wave = phase < 0.5 ? 1.0f : -1.0f;
    out[i] = static_cast<int16_t>(std::lround(wave * gain * amplitude));
  }
}

void OpenAudio() {
  audioTried = true;
#ifdef __linux__
  // Without sound device nodes ALSA has nothing to open and only complains
  // on stderr; a sound server may still be reachable through its socket.
  if (!SDL_getenv("SDL_AUDIODRIVER") && !std::filesystem::exists("/dev/snd"))
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "pulseaudio,pipewire");
#endif
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;  // no sound here: play silently
  SDL_AudioSpec want{}, have{};
  want.freq = 48000;
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  want.samples = 256;  // short buffers: a note's length is heard to a few ms
  want.callback = AudioCallback;
  audioDevice = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (audioDevice == 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  sampleRate.store(have.freq);
  SDL_PauseAudioDevice(audioDevice, 0);
}

void Shutdown() {
  if (audioDevice != 0) {
    SDL_CloseAudioDevice(audioDevice);
    audioDevice = 0;
  }
  if (win.texture) SDL_DestroyTexture(win.texture);
  if (win.renderer) SDL_DestroyRenderer(win.renderer);
  if (win.window) SDL_DestroyWindow(win.window);
  win.texture = nullptr;
  win.renderer = nullptr;
  win.window = nullptr;
  SDL_Quit();
}

void EnsureSdl() {
  static bool started = false;
  if (started) return;
  started = true;
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_Init(0);
  std::atexit(Shutdown);
}

// SDL would fall back to drivers that draw nowhere, and the game would then
// wait for clicks on a window nobody sees. A choice made in SDL_VIDEODRIVER
// stands.
void ChooseVideoDrivers() {
  if (SDL_getenv("SDL_VIDEODRIVER")) return;
  // Without these libwayland cannot connect and only complains on stderr.
  const bool waylandPossible =
      SDL_getenv("XDG_RUNTIME_DIR") || SDL_getenv("WAYLAND_DISPLAY") || SDL_getenv("WAYLAND_SOCKET");
  std::string list;
  for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
    const std::string name = SDL_GetVideoDriver(i);
    if (name == "offscreen" || name == "dummy" || name == "evdev") continue;
    if (name == "wayland" && !waylandPossible) continue;
    list += (list.empty() ? "" : ",") + name;
  }
  if (!list.empty()) SDL_SetHint(SDL_HINT_VIDEODRIVER, list.c_str());
}

// Where the picture lies in the renderer's output (pixels): the largest
// whole scale that fits, centred; scaled down if even 1:1 does not fit.
SDL_Rect PictureRect(int outW, int outH) {
  SDL_Rect r;
  const int whole = std::min(outW / ScreenWidth, outH / ScreenHeight);
  if (whole >= 1) {
    r.w = ScreenWidth * whole;
    r.h = ScreenHeight * whole;
  } else {
    const double s = std::min(static_cast<double>(outW) / ScreenWidth,
                              static_cast<double>(outH) / ScreenHeight);
    r.w = std::max(1, static_cast<int>(ScreenWidth * s));
    r.h = std::max(1, static_cast<int>(ScreenHeight * s));
  }
  r.x = (outW - r.w) / 2;
  r.y = (outH - r.h) / 2;
  return r;
}

// Window coordinates (points) to picture coordinates, clamped.
void ToPicture(int wx, int wy, int& px, int& py) {
  int winW = 1, winH = 1, outW = 1, outH = 1;
  SDL_GetWindowSize(win.window, &winW, &winH);
  SDL_GetRendererOutputSize(win.renderer, &outW, &outH);
  winW = std::max(winW, 1);
  winH = std::max(winH, 1);
  const SDL_Rect r = PictureRect(outW, outH);
  const double ox = static_cast<double>(wx) * outW / winW;  // high-DPI: points to pixels
  const double oy = static_cast<double>(wy) * outH / winH;
  px = std::clamp(static_cast<int>(std::floor((ox - r.x) * ScreenWidth / r.w)), 0, ScreenWidth - 1);
  py = std::clamp(static_cast<int>(std::floor((oy - r.y) * ScreenHeight / r.h)), 0, ScreenHeight - 1);
}

void Present() {
  const VideoMemory& v = Video();
  const uint32_t now = Millis();
  RenderPicture(win.rgb.data(), now);
  SDL_UpdateTexture(win.texture, nullptr, win.rgb.data(), ScreenWidth * sizeof(uint32_t));
  int outW = 0, outH = 0;
  SDL_GetRendererOutputSize(win.renderer, &outW, &outH);
  const SDL_Rect r = PictureRect(outW, outH);
  // Whole scales stay sharp; a picture squeezed below 1:1 keeps its thin lines by blending.
  SDL_SetTextureScaleMode(win.texture, r.w < ScreenWidth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  SDL_SetRenderDrawColor(win.renderer, 0, 0, 0, 255);
  SDL_RenderClear(win.renderer);
  SDL_RenderCopy(win.renderer, win.texture, nullptr, &r);
  SDL_RenderPresent(win.renderer);
  if (tracing) TracePresent();
  win.shownVersion = v.Version;
  win.shownBlinkStep = now / BlinkStepMs;
  win.dirty = false;
}

void PresentIfChanged() {
  if (!win.window) return;
  const VideoMemory& v = Video();
  const bool blinkMoved = !v.GraphicsMode && Millis() / BlinkStepMs != win.shownBlinkStep;
  if (win.dirty || v.Version != win.shownVersion || blinkMoved) Present();
}

int ButtonIndex(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
  }
}

void Handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      std::exit(0);
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
          std::exit(0);
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESTORED:
          win.dirty = true;  // the window lost or changed its picture: draw again
          break;
        default:
          break;
      }
      break;
    case SDL_MOUSEMOTION:
      ToPicture(e.motion.x, e.motion.y, pointer.X, pointer.Y);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      ToPicture(e.button.x, e.button.y, pointer.X, pointer.Y);
      PointerButtonChange(pointer, ButtonIndex(e.button.button), e.type == SDL_MOUSEBUTTONDOWN);
      if (tracing && e.type == SDL_MOUSEBUTTONDOWN && e.button.button == SDL_BUTTON_LEFT) {
        tracePressUs = MicrosNow();
        tracePressX = pointer.X;
        tracePressY = pointer.Y;
        Trace("press", " x=" + std::to_string(pointer.X) + " y=" + std::to_string(pointer.Y));
      }
      break;
    }
    case SDL_KEYDOWN:
      keyWaiting = true;
      break;
    default:
      break;
  }
}

void Drain() {
  // Also before the window: a Ctrl-C turned into a quit event by SDL must not sit unread.
  if (!SDL_WasInit(SDL_INIT_EVENTS)) return;
  SDL_Event e;
  while (SDL_PollEvent(&e)) Handle(e);
}

// Sleeps up to us microseconds, waking early when an event arrives.
void SleepOrEvent(int64_t us) {
  if (us <= 0) return;
  if (win.window && us >= 2000) {
    // Leave the last millisecond to the finer sleep below.
    SDL_WaitEventTimeout(nullptr, static_cast<int>(us / 1000) - 1);
    return;
  }
  std::this_thread::sleep_for(std::chrono::microseconds(us));
}

// One poll of the devices: events in, picture out, and, while the game
// waits for the player, a short rest if it polls again so soon that it would
// otherwise spin. A press the game has not read yet is never rested on.
void PollDevices(Poll kind) {
  Drain();
  PresentIfChanged();
  const int64_t since = MicrosNow() - lastPollEndUs;
  if (waitingForPlayer && !pointer.LeftPressUnread && since < PollGapUs) {
    SleepOrEvent(PollGapUs - since);
    Drain();
    PresentIfChanged();
  }
  lastPoll = kind;
  lastPollEndUs = MicrosNow();
}

}  // namespace

bool MousePresent() { return true; }
bool VgaPresent() { return true; }

bool EnterGraphics(std::string& reason) {
  if (win.window) {
    win.dirty = true;
    return true;
  }
  EnsureSdl();
  ChooseVideoDrivers();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    reason = SDL_GetError();
    return false;
  }
  SDL_Rect usable{0, 0, ScreenWidth, ScreenHeight};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) SDL_GetDisplayBounds(0, &usable);
  const int scale = std::max(1, std::min(usable.w / ScreenWidth, usable.h / ScreenHeight));
  win.window = SDL_CreateWindow("VGA-Quorvel", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                ScreenWidth * scale, ScreenHeight * scale,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (win.window) win.renderer = SDL_CreateRenderer(win.window, -1, 0);
  if (win.renderer)
    win.texture = SDL_CreateTexture(win.renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                    ScreenWidth, ScreenHeight);
  if (!win.texture) {
    reason = SDL_GetError();
    if (win.renderer) SDL_DestroyRenderer(win.renderer);
    if (win.window) SDL_DestroyWindow(win.window);
    win.renderer = nullptr;
    win.window = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
  }
  // The frame the window manager puts round the window must fit as well;
  // its size is known only once the window is shown.
  int top = 0, left = 0, bottom = 0, right = 0;
  if (scale > 1 && SDL_GetWindowBordersSize(win.window, &top, &left, &bottom, &right) == 0) {
    int fit = scale;
    while (fit > 1 && (ScreenWidth * fit + left + right > usable.w ||
                       ScreenHeight * fit + top + bottom > usable.h))
      --fit;
    if (fit != scale) {
      SDL_SetWindowSize(win.window, ScreenWidth * fit, ScreenHeight * fit);
      SDL_SetWindowPosition(win.window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
  }
  SDL_StopTextInput();  // keys only tell that one was pressed; no input method wanted
  SDL_SetWindowMinimumSize(win.window, ScreenWidth / 4, ScreenHeight / 4);
  SDL_ShowCursor(pointerShown ? SDL_ENABLE : SDL_DISABLE);
  win.dirty = true;
  Drain();
  PresentIfChanged();
  return true;
}

void LeaveGraphics() {
  // The window stays and shows the text screen from now on.
  win.dirty = true;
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
  if (win.window) SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE);
}

bool KeyWaiting() {
  PollDevices(Poll::Other);
  return keyWaiting;
}

void ToneOn(int hz) {
  if (!audioTried) {
    EnsureSdl();
    OpenAudio();
  }
  toneHz.store(std::max(hz, 0));
  if (tracing) Trace("tone", " hz=" + std::to_string(hz));
}

void ToneOff() {
  toneHz.store(0);
  if (tracing) Trace("tone-off");
}

uint32_t Millis() { return static_cast<uint32_t>(MicrosNow() / 1000); }

void Delay(uint32_t ms) {
  const int64_t end = MicrosNow() + static_cast<int64_t>(ms) * 1000;
  for (;;) {
    Drain();
    PresentIfChanged();
    const int64_t now = MicrosNow();
    if (now >= end) break;
    int64_t wake = end;
    if (win.window && !Video().GraphicsMode) {
      // Blinking text goes on during a long pause.
      const int64_t step = BlinkStepMs * 1000;
      wake = std::min(wake, (now / step + 1) * step);
    }
    SleepOrEvent(wake - now);
  }
  lastPoll = Poll::Other;
  lastPollEndUs = MicrosNow();
}

uint32_t ClockSeed() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  const uint64_t us = std::chrono::duration_cast<std::chrono::microseconds>(now).count();
  return static_cast<uint32_t>(us ^ (us >> 32));
}

}  // namespace host
