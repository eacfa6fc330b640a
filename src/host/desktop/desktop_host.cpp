// The desktop machine: an SDL2 window shows video memory, the pointer and
// keyboard come from its events, tones go out through SDL audio. The game
// blocks and polls; every poll and every Delay pumps the window here, and a
// waiting game's polls sleep until something happens.
#define SDL_MAIN_HANDLED
#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "host/common/key_pointer.h"
#include "host/common/no_keys.h"
#include "host/common/requests.h"
#include "host/common/picture_scale.h"
#include "host/common/pointer_state.h"
#include "host/common/video.h"
#include "host/desktop/desktop_sound.h"
#include "host/desktop/display_loss.h"
#include "host/desktop/xlib_output.h"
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

// While the game waits for the player and nothing has changed, a poll
// sleeps until an event comes or the clock is due for something: the
// blinking of the text screen, the repeat of a held left button (looked at
// every PollGapUs), closing the sound device, or at the latest after
// IdleWakeUs. Polls of a busy game never rest.
constexpr int64_t PollGapUs = 10000;
constexpr int64_t IdleWakeUs = 1000000;
bool waitingForPlayer = false;

// Where the picture lies in the window: its size in points, its surface's
// in pixels, and the picture on that surface.
struct Geometry {
  int WinW = 0, WinH = 0;
  int OutW = 0, OutH = 0;
  PixelRect Fit;
};

// The frame the window manager puts round the window.
struct Frame {
  int Top = 0, Left = 0, Bottom = 0, Right = 0;
};

// The picture is scaled here and goes out with Xlib on X11, else through
// the window's own surface: no renderer, so no GL driver is loaded.
struct Window {
  SDL_Window* window = nullptr;
  bool xlib = false;  // shown with Xlib (xlib_output.h); SDL's surface is never made
  ShownPicture picture;  // on the screen; All: exposed or resized, draw everything again
  std::vector<uint32_t> staging;  // the surface as 0xRRGGBB, when its pixels are not
  // The desktop's usable area, and the size the window opened at. Until the
  // window manager tells its frame, none is assumed.
  SDL_Rect usable{0, 0, ScreenWidth, ScreenHeight};
  int openW = 0, openH = 0;
  bool framePending = false;
  int outW = 0, outH = 0;         // the surface as last drawn
  PixelRect fit;                  // where the picture lies on it
  // As the last frame presented showed it. A press or a motion was made on
  // that picture, though the window may have taken a new size since.
  Geometry shown;
};
Window win;
bool pointerShown = false;  // hidden until the game shows it, like a reset driver

PointerState pointer;
bool keyWaiting = false;

// QUORVEL_TRACE=1: monotonic timestamps on stderr for scripts/bench_desktop.sh,
// and for the desktop tests the presses and the sizes of the frames shown.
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
void TraceShownFrame() {
  static bool first = true;
  if (first) Trace("first-present");
  first = false;
  const bool afterPress = tracePressUs >= 0 && MicrosNow() - tracePressUs < 2000000;
  if (tracedPicture && !afterPress) return;
  CatchUpBlinks(win.picture);  // the picture as the screen shows it
  const auto lit = [](uint32_t c) { return (c & 0xFFFFFF) != 0; };
  const std::vector<uint32_t>& rgb = win.picture.Rgb;
  if (!tracedPicture && std::any_of(rgb.begin(), rgb.end(), lit)) {
    tracedPicture = true;
    Trace("first-picture");
  }
  if (afterPress) {
    char colour[24];
    const uint32_t c = rgb[tracePressY * ScreenWidth + tracePressX] & 0xFFFFFF;
    std::snprintf(colour, sizeof colour, " colour=#%06X", static_cast<unsigned>(c));
    Trace("present-after-press", colour);
  }
}

// The polls a wait makes each round: the position and, read with it, the
// buttons; or the buttons alone; or the keyboard. Only the poll that leads
// the round rests, so a round rests at most once: the first kind polled in
// a wait, or a kind polled twice with the leader not polled in between. It
// rests only when nothing it can tell has changed since it last answered,
// and never in a wait's first round: the game may hold a press from the wait
// before, to act on at once.
enum class Poll { Position, Buttons, Key, None };
int64_t lastPollEndUs = -PollGapUs;

struct Answer {  // what the polls can tell the game
  PointerState Pointer;
  bool Key = false;
};
bool Same(const Answer& a, const Answer& b) {
  const PointerState &p = a.Pointer, &q = b.Pointer;
  return p.X == q.X && p.Y == q.Y && p.Down[0] == q.Down[0] && p.Down[1] == q.Down[1] &&
         p.Down[2] == q.Down[2] && p.UnreadCount == q.UnreadCount && p.NewestHeld == q.NewestHeld &&
         a.Key == b.Key;
}
struct Round {
  Poll Leader = Poll::None;
  bool Polled[3] = {};    // kinds polled since the leader
  bool Answered = false;  // the leader has answered in this wait
  Answer Last;            // its last answer
};
Round round;

// Two things SDL's start does that the game has no use for, turned off
// while a part of SDL starts, unless the user set them: without a session
// bus libdbus starts one for SDL (dbus-launch: a fork and a search of the
// PATH), which SDL wants for input methods and the screensaver, both left
// alone here; and the X input method reads the locale's Compose table
// (5,700 lines for UTF-8), while the game takes keys as presses, never as
// text.
class QuietStart {
 public:
  QuietStart() {
    Set("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    Set("XCOMPOSEFILE", "/dev/null");
  }
  ~QuietStart() {
    for (const char* name : set_) unsetenv(name);
  }
  QuietStart(const QuietStart&) = delete;
  QuietStart& operator=(const QuietStart&) = delete;

 private:
  void Set(const char* name, const char* value) {
    if (std::getenv(name) || setenv(name, value, 0) != 0) return;
    set_.push_back(name);
  }
  std::vector<const char*> set_;
};

// The tone generator. The callback runs on SDL's audio thread and shares
// only these atomics with the game.
std::atomic<int> toneHz{0};
std::atomic<int> sampleRate{48000};
SDL_AudioDeviceID audioDevice = 0;
bool noSound = false;  // the device would not open: play silently from then on
// An open device keeps SDL's audio thread waking for every buffer, silent
// or not, so a waiting game closes it once the last tone has been off this
// long; the next tone opens it again.
constexpr int64_t AudioIdleUs = 1000000;
int64_t toneOffUs = 0;

void AudioCallback(void*, Uint8* stream, int len) {
  // Owned by the audio thread alone.
  static double phase = 0;  // 0..1 within a period
  static float gain = 0;
  const int16_t amplitude = 3000;
  const int rate = sampleRate.load();
  const int hz = toneHz.load();
  const float target = hz > 0 ? ToneLoudness() : 0.0f;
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
  noSound = true;
#ifdef __linux__
  // Without sound device nodes ALSA has nothing to open and only complains
  // on stderr; a sound server may still be reachable through its socket.
  if (!SDL_getenv("SDL_AUDIODRIVER") && !std::filesystem::exists("/dev/snd"))
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "pulseaudio,pipewire");
#endif
  if (const QuietStart quiet; SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;  // no sound here: play silently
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
  noSound = false;
  if (tracing) Trace("audio-open");
}

// Also the subsystem: some of SDL's sound drivers keep a thread that looks
// for new devices.
void CloseAudio() {
  SDL_CloseAudioDevice(audioDevice);
  audioDevice = 0;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  if (tracing) Trace("audio-closed");
}

void Shutdown() {
  if (audioDevice != 0) {
    SDL_CloseAudioDevice(audioDevice);
    audioDevice = 0;
  }
  if (win.xlib) CloseXlibOutput();
  win.xlib = false;
  if (win.window) SDL_DestroyWindow(win.window);
  win.window = nullptr;
  SDL_Quit();
}

void EnsureSdl() {
  static bool started = false;
  if (started) return;
  started = true;
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // A window surface in plain memory: without this SDL 2.26 puts it on a
  // GL renderer, whose driver alone costs tens of MiB, dozens of threads and
  // most of the start.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  const QuietStart quiet;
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

// Window coordinates (points) to picture coordinates, clamped, through
// the picture on the screen.
void ToPicture(int wx, int wy, int& px, int& py) {
  Geometry g = win.shown;
  if (g.WinW <= 0 || g.WinH <= 0 || g.OutW <= 0 || g.OutH <= 0) {  // no frame shown yet
    SDL_GetWindowSize(win.window, &g.WinW, &g.WinH);
    g.WinW = g.OutW = std::max(g.WinW, 1);
    g.WinH = g.OutH = std::max(g.WinH, 1);
    g.Fit = FitPicture(g.OutW, g.OutH);
  }
  const double ox = static_cast<double>(wx) * g.OutW / g.WinW;  // high-DPI: points to pixels
  const double oy = static_cast<double>(wy) * g.OutH / g.WinH;
  OutputToPicture(g.Fit, ox, oy, px, py);
}

// An event's time on Millis()'s clock. SDL stamps an event with
// SDL_GetTicks() as it reads it from the window system; its age on that
// clock, read together with Millis(), is taken off now.
uint32_t EventMillis(Uint32 timestamp) {
  const uint32_t now = Millis();
  const int32_t age = static_cast<int32_t>(SDL_GetTicks() - timestamp);
  return now - static_cast<uint32_t>(std::clamp<int64_t>(age, 0, now));
}

// The black bars round the picture. The picture covers the rest, so a
// window of its size (the usual one) writes each pixel once.
void FillBars(SDL_Surface* surface) {
  const PixelRect& f = win.fit;
  const SDL_Rect bars[4] = {{0, 0, surface->w, f.Y},
                            {0, f.Y + f.H, surface->w, surface->h - f.Y - f.H},
                            {0, f.Y, f.X, f.H},
                            {f.X + f.W, f.Y, surface->w - f.X - f.W, f.H}};
  for (const SDL_Rect& bar : bars)
    if (bar.w > 0 && bar.h > 0) SDL_FillRect(surface, &bar, SDL_MapRGB(surface->format, 0, 0, 0));
}

// A frame went out: `all` of it at a window of winW x winH points.
void FrameShown(bool all, int winW, int winH) {
  if (all) {
    if (tracing && (winW != win.shown.WinW || winH != win.shown.WinH))
      Trace("shown-size", " size=" + std::to_string(winW) + "x" + std::to_string(winH));
    win.shown = {winW, winH, win.outW, win.outH, win.fit};
  }
  if (tracing) TraceShownFrame();
}

// A blink step alone on X11, when the server keeps both phases: a copy
// request an area, nothing drawn or compared here. False when it is not
// such a step.
bool ShowBlinkStepXlib() {
  if (!XlibKeepsBlinkPhases(win.picture, win.fit) || !StepBlinkAlone(win.picture, Millis())) return false;
  ShowXlibBlinkStep(win.picture, win.fit);
  if (tracing) TraceShownFrame();
  return true;
}

// ShowFrame on X11: scaled from the picture kept and sent with Xlib. X11
// has no high-DPI scaling, so the window's points are its pixels.
void ShowFrameXlib() {
  int w = 0, h = 0;
  SDL_GetWindowSize(win.window, &w, &h);
  if (w != win.outW || h != win.outH) win.picture.All = true;
  const bool all = win.picture.All;
  if (all) {
    win.outW = w;
    win.outH = h;
    win.fit = FitPicture(w, h);
  }
  if (!all && ShowBlinkStepXlib()) return;
  const ShownChange change = UpdateShown(win.picture, Millis());
  if (change.Areas.empty()) return;
  ShowXlibChange(win.picture, change, win.fit, w, h);
  FrameShown(all, w, h);
}

// Shows the picture: only the parts that changed since the last frame, or
// all of it after an expose or a resize. The picture is scaled straight
// onto a surface of 0xRRGGBB pixels, else onto the staging copy and
// converted from there.
void ShowFrame() {
  if (win.xlib) {
    ShowFrameXlib();
    return;
  }
  SDL_Surface* surface = SDL_GetWindowSurface(win.window);
  if (!surface) {
    win.picture.All = true;  // tried again at the next poll
    return;
  }
  int winW = 0, winH = 0;  // the size the surface was made for
  SDL_GetWindowSize(win.window, &winW, &winH);
  if (surface->w != win.outW || surface->h != win.outH) win.picture.All = true;
  const bool all = win.picture.All;
  if (all) {
    win.outW = surface->w;
    win.outH = surface->h;
    win.fit = FitPicture(surface->w, surface->h);
  }
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) {
    win.picture.All = true;
    return;
  }
  auto* pixels = static_cast<uint8_t*>(surface->pixels);
  const bool direct = surface->format->format == SDL_PIXELFORMAT_RGB888;
  if (!direct) win.staging.resize(static_cast<size_t>(surface->w) * surface->h);
  const PictureOutput out{direct ? reinterpret_cast<uint32_t*>(pixels) : win.staging.data(),
                          direct ? surface->pitch / 4 : surface->w, win.fit};
  const std::vector<PixelRect> areas = UpdatePicture(win.picture, Millis(), out);
  if (!direct)
    for (const PixelRect& a : areas)
      SDL_ConvertPixels(a.W, a.H, SDL_PIXELFORMAT_RGB888, out.Pixels + static_cast<ptrdiff_t>(a.Y) * out.Pitch + a.X,
                        out.Pitch * 4, surface->format->format,
                        pixels + static_cast<ptrdiff_t>(a.Y) * surface->pitch + a.X * surface->format->BytesPerPixel,
                        surface->pitch);
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  if (areas.empty()) return;
  std::vector<SDL_Rect> rects;
  if (all) {
    FillBars(surface);
    rects.push_back(SDL_Rect{0, 0, surface->w, surface->h});
  } else {
    for (const PixelRect& a : areas) rects.push_back(SDL_Rect{a.X, a.Y, a.W, a.H});
  }
  win.picture.All = SDL_UpdateWindowSurfaceRects(win.window, rects.data(), static_cast<int>(rects.size())) != 0;
  if (win.picture.All) return;
  FrameShown(all, winW, winH);
}

void PresentIfChanged() {
  if (win.window && PictureChanged(win.picture, Millis())) ShowFrame();
}

// Desktop fullscreen: the picture scaled by the rule on the whole screen.
void ToggleFullscreen() {
  if (!win.window) return;
  const bool full = SDL_GetWindowFlags(win.window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_SetWindowFullscreen(win.window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  win.picture.All = true;
}

int ButtonIndex(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
  }
}

// The keyboard's pointer (key_pointer.h). Moved by a key, the window's
// cursor goes there too; the motion that this warp brings back is not taken
// for the hand's, which would round the place through the window's scale.
KeyPointer pointerKeys;
bool warpPending = false;
int warpX = 0, warpY = 0;

void WarpCursor() {
  const Geometry& g = win.shown;
  if (!win.window || g.WinW <= 0 || g.OutW <= 0 || g.Fit.W <= 0 || g.Fit.H <= 0) return;
  const double ox = g.Fit.X + (pointer.X + 0.5) * g.Fit.W / ScreenWidth;
  const double oy = g.Fit.Y + (pointer.Y + 0.5) * g.Fit.H / ScreenHeight;
  warpX = static_cast<int>(ox * g.WinW / g.OutW);
  warpY = static_cast<int>(oy * g.WinH / g.OutH);
  warpPending = true;
  SDL_WarpMouseInWindow(win.window, warpX, warpY);
}

bool WarpComingBack(const SDL_MouseMotionEvent& m) {
  const bool back = warpPending && m.x == warpX && m.y == warpY;
  warpPending = false;
  return back;
}

// During play a key of the pointer is its move or its button and no key
// waiting; on the text screen it is a key like any other. Let go, it lets
// go of its button in either.
bool PointerKeyEvent(const SDL_KeyboardEvent& k) {
  const PointerKey key = PointerKeyOfScancode(k.keysym.scancode);
  if (key == PointerKey::Count) return false;
  const bool down = k.type == SDL_KEYDOWN;
  if (down && !Video().GraphicsMode) return false;
  if (PointerKeyChange(pointerKeys, pointer, key, down, k.repeat != 0, EventMillis(k.timestamp))) WarpCursor();
  return true;
}

// Shift and a press on Back is Forward.
bool ShiftHeld() { return (SDL_GetModState() & KMOD_SHIFT) != 0; }

// Ctrl+Y asks to go Forward in the game; like M, during play it is no key
// kept for the closing screen.
bool IsForwardKey(const SDL_Keysym& k) {
  return k.sym == SDLK_y && (k.mod & KMOD_CTRL) && !(k.mod & (KMOD_ALT | KMOD_GUI));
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
          win.picture.All = true;  // the window lost or changed its picture: draw again
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:  // a key let go elsewhere is never seen
          ReleasePointerKeys(pointerKeys, pointer, Millis());
          break;
        default:
          break;
      }
      break;
    case SDL_MOUSEMOTION:
      if (WarpComingBack(e.motion)) break;
      ToPicture(e.motion.x, e.motion.y, pointer.X, pointer.Y);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      ToPicture(e.button.x, e.button.y, pointer.X, pointer.Y);
      PointerButtonChange(pointer, ButtonIndex(e.button.button), e.type == SDL_MOUSEBUTTONDOWN,
                          EventMillis(e.button.timestamp), e.button.clicks, ShiftHeld());
      if (tracing && e.type == SDL_MOUSEBUTTONDOWN && e.button.button == SDL_BUTTON_LEFT) {
        tracePressUs = MicrosNow();
        tracePressX = pointer.X;
        tracePressY = pointer.Y;
        Trace("press", " x=" + std::to_string(pointer.X) + " y=" + std::to_string(pointer.Y));
      }
      break;
    }
    case SDL_KEYDOWN: {
      // F11 and Alt+Enter are the window's, as in other games: the game
      // never sees them.
      const SDL_Keysym& k = e.key.keysym;
      if (k.sym == SDLK_F11 || ((k.sym == SDLK_RETURN || k.sym == SDLK_KP_ENTER) && (k.mod & KMOD_ALT))) {
        if (!e.key.repeat) ToggleFullscreen();
        break;
      }
      // F2 asks for the Options window; it is no key for the game.
      if (k.sym == SDLK_F2) {
        if (!e.key.repeat) AskForOptions();
        break;
      }
      if (IsForwardKey(k)) {
        if (!e.key.repeat) AskForForward();
        if (Video().GraphicsMode) break;
      }
      // The mute key is a key on the text screen only: pressed during play
      // it must not be kept for the closing screen.
      if (IsMuteKey(k)) {
        if (!e.key.repeat) ToggleMute(win.window);
        if (Video().GraphicsMode) break;
      }
      if (PointerKeyEvent(e.key)) break;
      if (!IsNoKeyScancode(k.scancode)) keyWaiting = true;
      break;
    }
    case SDL_KEYUP:
      PointerKeyEvent(e.key);
      break;
    default:
      break;
  }
}

// The window's place and size for a frame f: the picture as the rule puts
// it in the usable area less the frame, whole and sharp, with the frame
// centred there.
SDL_Rect Opening(const Frame& f) {
  const SDL_Rect& u = win.usable;
  const int frameW = f.Left + f.Right, frameH = f.Top + f.Bottom;
  const PixelRect fit = FitPicture(u.w - frameW, u.h - frameH);
  return {u.x + (u.w - fit.W - frameW) / 2 + f.Left, u.y + (u.h - fit.H - frameH) / 2 + f.Top, fit.W, fit.H};
}

// Once the window manager has told its frame (it does as it maps the
// window), the window is sized and placed for it; later only if its size
// is still the one it opened at.
void FitFrame(bool atOpening) {
  Frame f;
  if (SDL_GetWindowBordersSize(win.window, &f.Top, &f.Left, &f.Bottom, &f.Right) != 0) {
    win.framePending = false;  // this video driver tells no frame
    return;
  }
  if (f.Top == 0 && f.Left == 0 && f.Bottom == 0 && f.Right == 0) return;
  win.framePending = false;
  int w = 0, h = 0;
  SDL_GetWindowSize(win.window, &w, &h);
  if (SDL_GetWindowFlags(win.window) & SDL_WINDOW_FULLSCREEN) return;
  if (!atOpening && (w != win.openW || h != win.openH)) return;
  const SDL_Rect r = Opening(f);
  int x = 0, y = 0;
  SDL_GetWindowPosition(win.window, &x, &y);
  const SDL_Rect framed{x - f.Left, y - f.Top, r.w + f.Left + f.Right, r.h + f.Top + f.Bottom};
  const SDL_Rect& u = win.usable;
  const bool whole = framed.x >= u.x && framed.y >= u.y && framed.x + framed.w <= u.x + u.w &&
                     framed.y + framed.h <= u.y + u.h;
  if (r.w == w && r.h == h && whole) return;  // each change waits for the window manager
  if (r.w != w || r.h != h) SDL_SetWindowSize(win.window, r.w, r.h);
  SDL_SetWindowPosition(win.window, r.x, r.y);
  win.openW = r.w;
  win.openH = r.h;
}

// When the window's events were last looked at: read, or found to be none.
int64_t lastLookUs = 0;

void Drain() {
  // Also before the window: a Ctrl-C turned into a quit event by SDL must not sit unread.
  if (!SDL_WasInit(SDL_INIT_EVENTS)) return;
  SDL_Event e;
  while (SDL_PollEvent(&e)) Handle(e);
  if (win.window && win.framePending) FitFrame(false);
  lastLookUs = MicrosNow();
}

// Sleeps up to us microseconds, waking early when an event arrives; to
// the microsecond, for the notes of a tune.
void SleepOrEvent(int64_t us) {
  if (us <= 0) return;
  if (win.window && us >= 2000) {
    // Leave the last millisecond to the finer sleep below.
    SDL_WaitEventTimeout(nullptr, static_cast<int>(us / 1000) - 1);
    return;
  }
  std::this_thread::sleep_for(std::chrono::microseconds(us));
}

// Asked at every rest: the cells are looked at again only once they changed.
bool BlinkingShown() {
  static unsigned seenVersion = 0;
  static bool seen = false, known = false, graphics = false;
  const VideoMemory& v = Video();
  if (known && v.Version == seenVersion && v.GraphicsMode == graphics) return seen;
  seen = false;
  if (!v.GraphicsMode)
    for (const auto& row : v.Text)
      for (const TextCell& cell : row) seen = seen || cell.Blink;
  seenVersion = v.Version;
  graphics = v.GraphicsMode;
  known = true;
  return seen;
}

// A poll's rest: one sleep, until an event arrives or the clock is due for
// something; never early, so that it costs one wake-up. False when it is
// sure that no event came meanwhile. On X11 a blink step that falls due
// while nothing else does is shown from here when the server keeps both
// phases: two copy requests, without a pass through the game's loop, which
// costs a sleeping program more than the step itself.
bool Rest() {
  const int64_t now = MicrosNow();
  const int64_t idleUntil = now + IdleWakeUs;
  int64_t until = INT64_MAX;  // what must not wait for a blink step
  if (pointer.Down[0]) until = lastPollEndUs + PollGapUs;  // a held press repeats by the clock
  if (audioDevice != 0 && toneHz.load() == 0) {
    if (now >= toneOffUs + AudioIdleUs) CloseAudio();
    else until = std::min(until, toneOffUs + AudioIdleUs);
  }
  for (bool first = true;; first = false) {
    const int64_t t = MicrosNow();
    const int64_t blink = BlinkingShown() ? NextBlinkStepUs(t) + 2000 : INT64_MAX;  // a little late rather than twice
    const int64_t wake = std::min({until, blink, blink == INT64_MAX ? idleUntil : INT64_MAX});
    if (wake <= t) return true;
    if (!win.window) {  // nothing to wake on yet
      std::this_thread::sleep_for(std::chrono::microseconds(std::min(wake - t, PollGapUs)));
      return true;
    }
    const int ms = static_cast<int>((wake - t + 999) / 1000);
    if (!win.xlib) {
      SDL_WaitEventTimeout(nullptr, ms);
      return true;
    }
    // SDL's own wait pumps its events on the way in and out; here only the
    // connection is watched, and it is read only when it has something.
    // Nothing else puts events in SDL's queue while nobody pumps it but
    // SDL's own threads, which the game's loop hears within a second.
    if ((first && SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) || WaitForXlibInput(ms)) return true;
    lastLookUs = MicrosNow();
    // The game's loop still comes round once in a while, after a step.
    if (blink >= until || lastLookUs >= idleUntil || !ShowBlinkStepXlib()) return false;
  }
}

Answer Now() { return Answer{pointer, keyWaiting}; }

// One poll of the devices: events in, picture out, and, while the game
// waits for the player, a rest in the poll that leads the round when
// nothing has changed. A press the game has not read yet is never rested on.
void PollDevices(Poll kind) {
  const int k = static_cast<int>(kind);
  if (round.Leader == Poll::None || (kind != round.Leader && round.Polled[k])) {
    round.Leader = kind;
    round.Answered = false;
  }
  const bool leads = kind == round.Leader;
  if (leads)
    for (bool& polled : round.Polled) polled = false;
  round.Polled[k] = true;
  EndPointerPair(pointer);
  // On X11 a waiting game's rest wakes the moment the connection has
  // something to read, so the polls between a wake-up and the next rest
  // need not pump the events again: once a wake-up, or every PollGapUs.
  const bool quiet = waitingForPlayer && win.xlib && round.Answered && MicrosNow() - lastLookUs < PollGapUs;
  if (!quiet) Drain();
  PresentIfChanged();
  if (waitingForPlayer && leads && round.Answered && Same(round.Last, Now()) && pointer.UnreadCount == 0) {
    if (Rest()) Drain();
    PresentIfChanged();
  }
  if (leads) {
    round.Last = Now();
    round.Answered = true;
  }
  lastPollEndUs = MicrosNow();
}

// QUORVEL_SDL_SURFACE=1: SDL's window surface on X11 too, as elsewhere.
bool SdlSurfaceAsked() {
  const char* s = SDL_getenv("QUORVEL_SDL_SURFACE");
  return s && std::string(s) == "1";
}

// Opens the window at the largest size the scaling rule gives within the
// desktop's usable area, frame included, with Xlib or a surface to draw
// on; false with SDL's reason. `noSurface` tells that the window came but
// its surface did not.
bool OpenWindow(std::string& reason, bool& noSurface) {
  noSurface = false;
  TakeDisplayErrorsFromTheStart();
  if (const QuietStart quiet; SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    reason = SDL_GetError();
    return false;
  }
  if (SDL_GetDisplayUsableBounds(0, &win.usable) != 0) SDL_GetDisplayBounds(0, &win.usable);
  // No frame is assumed, which is right without a window manager; a
  // window manager tells its frame while it maps the window, which
  // SDL_CreateWindow waits for, so the window is set right before the
  // first frame is drawn.
  const SDL_Rect r = Opening(Frame{});
  win.window = SDL_CreateWindow(WindowTitle(), r.x, r.y, r.w, r.h, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (win.window) {
    win.openW = r.w;
    win.openH = r.h;
    win.framePending = true;
    SDL_PumpEvents();
    FitFrame(true);
  }
  win.xlib = win.window && !SdlSurfaceAsked() && OpenXlibOutput(win.window);
  if (win.xlib) return true;
  noSurface = win.window && !SDL_GetWindowSurface(win.window);
  if (!win.window || noSurface) {
    reason = SDL_GetError();
    if (win.window) SDL_DestroyWindow(win.window);
    win.window = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
  }
  return true;
}

}  // namespace

bool MousePresent() { return true; }
bool VgaPresent() { return true; }

bool EnterGraphics(std::string& reason) {
  if (win.window) {
    win.picture.All = true;
    return true;
  }
  EnsureSdl();
  ChooseVideoDrivers();
  bool noSurface = false;
  if (!OpenWindow(reason, noSurface)) {
    // Some video drivers (Wayland, KMS in SDL 2) give a window no surface in
    // plain memory; there SDL keeps it on its accelerated renderer.
    if (!noSurface) return false;
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "1");
    if (!OpenWindow(reason, noSurface)) return false;
  }
  EndProgramIfDisplayLost(win.window);
  if (tracing) Trace("output", win.xlib ? " kind=xlib" : " kind=sdl-surface");
  SDL_StopTextInput();  // keys only tell that one was pressed; no input method wanted
  SDL_ShowCursor(pointerShown ? SDL_ENABLE : SDL_DISABLE);
  win.picture.All = true;
  Drain();
  PresentIfChanged();
  // After the first frame: it waits for the server three times.
  SDL_SetWindowMinimumSize(win.window, ScreenWidth / 4, ScreenHeight / 4);
  return true;
}

void LeaveGraphics() {
  // The window stays and shows the text screen from now on.
  win.picture.All = true;
}

void PointerPosition(int& x, int& y) {
  PollDevices(Poll::Position);
  ReadPointerPosition(pointer, x, y);
}

// A click that a paired read leaves for the next poll is never rested on
// there.
void PointerButtons(bool& left, bool& right, bool& middle, LeftPress& press, bool take) {
  if (ButtonsReadPolls(pointer)) PollDevices(Poll::Buttons);
  ReadPointerButtons(pointer, left, right, middle, press, take);
}

void SetWaiting(bool waiting) {
  // For the desktop tests: the game waits for the player again.
  if (waiting && !waitingForPlayer && tracing) Trace("wait");
  waitingForPlayer = waiting;
  if (waiting) round = Round{};  // a new wait finds its own rounds
}

void ShowPointer(bool shown) {
  pointerShown = shown;
  if (win.window) SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE);
}

bool KeyWaiting() {
  PollDevices(Poll::Key);
  return keyWaiting;
}

void ToneOn(int hz) {
  if (audioDevice == 0 && !noSound) {
    EnsureSdl();
    OpenAudio();
  }
  toneHz.store(std::max(hz, 0));
  if (tracing) Trace("tone", " hz=" + std::to_string(hz));
}

void ToneOff() {
  toneHz.store(0);
  toneOffUs = MicrosNow();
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
      wake = std::min(wake, NextBlinkStepUs(now));
    }
    SleepOrEvent(wake - now);
  }
  EndPointerPair(pointer);
  lastPollEndUs = MicrosNow();
}

uint32_t ClockSeed() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  const uint64_t us = std::chrono::duration_cast<std::chrono::microseconds>(now).count();
  return static_cast<uint32_t>(us ^ (us >> 32));
}

// The window has no screen reader's channel of its own; QUORVEL_SAY=1 puts
// the words on standard error, to follow them or pipe them to a speaker.
void Say(const std::string& text, bool urgent) {
  static const bool saying = [] {
    const char* v = std::getenv("QUORVEL_SAY");
    return v && std::string(v) == "1";
  }();
  if (saying) std::fprintf(stderr, "quorvel: says (%s): %s\n", urgent ? "assertive" : "polite", text.c_str());
}

// The desktop's own wish is not asked; the Options window's row is.
bool ReducedMotion() { return false; }

}  // namespace host
