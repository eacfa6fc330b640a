#include "host/script/script_host.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "host/common/key_pointer.h"
#include "host/common/requests.h"
#include "host/common/picture_scale.h"
#include "host/common/pointer_state.h"
#include "host/common/replace_file.h"
#include "host/host.h"
#include "host/png/png_file.h"

namespace script {

namespace {

enum class Kind {
  Move, LeftDown, LeftUp, RightDown, RightUp, KeyOn, MuteKey, Hide, Show, OptionsKey,
  PointerKeyDown, PointerKeyUp, PointerKeyRepeat, ForwardKey, ShiftDown
};

struct Event {
  uint64_t Time;
  Kind What;
  int X = 0, Y = 0;
};

struct PendingShot {
  uint64_t Time;
  std::string File;
  int Line;
};

struct State {
  // Atomic only so that the watchdog may read them; the game is the one
  // thread that writes.
  std::atomic<uint64_t> Clock{0};
  std::atomic<uint64_t> Activity{0};
  std::atomic<int> Writing{0};

  std::vector<Event> Events;
  size_t NextEvent = 0;
  std::vector<PendingShot> Shots;
  size_t NextShot = 0;
  bool Running = false;  // a script is loaded and has not run out
  uint64_t End = 0;
  Ending Mode = Ending::Never;
  int Failed = 0;

  bool Mouse = true, Vga = true;
  host::PointerState Pointer;
  host::KeyPointer Keys;
  bool Key = false;
  bool Shown = false;

  std::mutex ToneLock;
  std::vector<Tone> Done;
  bool Sounding = false;
  Tone Current;
  // What makes the gain: the options, the mute key, the window hidden.
  int Volume = FullGain;
  bool MuteWhenHidden = false, Muted = false, Hidden = false;

  std::vector<Said> Speech;
  bool ReducedMotion = false;
};

// Never destroyed: the watchdog and exit handlers may still look at it.
State& S() {
  static State* state = new State;
  return *state;
}

int Gain(const State& s) { return s.Muted || (s.MuteWhenHidden && s.Hidden) ? 0 : s.Volume; }

void CloseTone(State& s) {
  if (!s.Sounding) return;
  s.Current.Duration = s.Clock - s.Current.Start;
  s.Done.push_back(s.Current);
  s.Sounding = false;
}

// A change of gain in the middle of a tone ends it and goes on with a new
// one of the new gain, so that each tone has one gain. Called with the
// tone lock held, after the change.
void GainChanged(State& s, int before) {
  if (!s.Sounding || Gain(s) == before) return;
  const int hz = s.Current.Hz;
  CloseTone(s);
  s.Current = {s.Clock, hz, 0, Gain(s)};
  s.Sounding = true;
}

// A key of the keyboard's pointer moves or presses during play; on the text
// screen it is a key waiting. Let go, it lets go of its button there too.
void PointerKeyEvent(const Event& e, uint32_t ms) {
  State& s = S();
  const auto key = static_cast<host::PointerKey>(e.X);
  const bool down = e.What != Kind::PointerKeyUp, repeat = e.What == Kind::PointerKeyRepeat;
  if (down && !host::Video().GraphicsMode) {
    if (!repeat) s.Key = true;
    return;
  }
  host::PointerKeyChange(s.Keys, s.Pointer, key, down, repeat, ms);
}

void Apply(const Event& e) {
  State& s = S();
  const uint32_t ms = static_cast<uint32_t>(e.Time);
  switch (e.What) {
    case Kind::Move:
      s.Pointer.X = e.X;
      s.Pointer.Y = e.Y;
      break;
    case Kind::LeftDown:
    case Kind::LeftUp:
      host::PointerButtonChange(s.Pointer, 0, e.What == Kind::LeftDown, ms);
      break;
    case Kind::ShiftDown:
      host::PointerButtonChange(s.Pointer, 0, true, ms, 0, true);
      break;
    case Kind::ForwardKey:
      host::AskForForward();
      break;
    case Kind::RightDown:
    case Kind::RightUp:
      host::PointerButtonChange(s.Pointer, 1, e.What == Kind::RightDown, ms);
      break;
    case Kind::KeyOn:
      s.Key = true;
      break;
    case Kind::OptionsKey:
      host::AskForOptions();
      break;
    case Kind::PointerKeyDown:
    case Kind::PointerKeyUp:
    case Kind::PointerKeyRepeat:
      PointerKeyEvent(e, ms);
      break;
    // The mute key is a key only where any key ends the run: on the text
    // screen; during play it must not be kept for the closing screen.
    case Kind::MuteKey:
    case Kind::Hide:
    case Kind::Show: {
      std::lock_guard<std::mutex> lock(s.ToneLock);
      const int before = Gain(s);
      if (e.What == Kind::MuteKey) s.Muted = !s.Muted;
      else s.Hidden = e.What == Kind::Hide;
      GainChanged(s, before);
      if (e.What == Kind::MuteKey && !host::Video().GraphicsMode) s.Key = true;
      break;
    }
  }
}

// Shots as a window of this size shows the picture (0: the picture itself).
int ShotW = 0, ShotH = 0;

// A file being written counts as activity for the watchdog.
struct Busy {
  Busy() {
    ++S().Activity;
    ++S().Writing;
  }
  ~Busy() {
    --S().Writing;
    ++S().Activity;
  }
  Busy(const Busy&) = delete;
  Busy& operator=(const Busy&) = delete;
};

void TakeShot(const PendingShot& shot) {
  Busy busy;
  std::vector<uint32_t> rgb(host::ScreenWidth * host::ScreenHeight);
  host::RenderPicture(rgb.data(), static_cast<unsigned>(shot.Time));
  std::string error;
  bool written;
  if (ShotW > 0) {
    const host::PixelRect fit = host::FitPicture(ShotW, ShotH);
    std::vector<uint32_t> window(static_cast<size_t>(ShotW) * ShotH, 0);
    host::ScalePicture(rgb.data(), fit, fit, window.data() + static_cast<size_t>(fit.Y) * ShotW + fit.X, ShotW);
    written = png::WriteRgb(shot.File, window.data(), ShotW, ShotH, error);
  } else {
    written = png::WriteRgb(shot.File, rgb.data(), host::ScreenWidth, host::ScreenHeight, error);
  }
  if (!written) {
    std::fprintf(stderr, "quorvel-script: line %d: shot not written: %s\n", shot.Line, error.c_str());
    ++S().Failed;
  }
}

// The clock moves on; the shots it passes see the screen as it was.
void Advance(uint64_t ms) {
  State& s = S();
  const uint64_t target = s.Clock + ms;
  while (s.NextShot < s.Shots.size() && s.Shots[s.NextShot].Time < target) TakeShot(s.Shots[s.NextShot++]);
  s.Clock = target;
}

// Every poll and Delay starts here.
void Begin() {
  State& s = S();
  ++s.Activity;
  if (!s.Running || s.Clock <= s.End) return;
  s.Running = false;
  switch (s.Mode) {
    case Ending::Never:
      return;
    case Ending::Exit:
      TakePendingShots();
      std::exit(s.Failed ? 4 : 0);
    case Ending::Throw:
      throw ScriptEnded{};
  }
}

// One poll: the input as of now. The read it is for then costs a
// millisecond.
void Poll() {
  Begin();
  State& s = S();
  host::EndPointerPair(s.Pointer);
  while (s.NextEvent < s.Events.size() && s.Events[s.NextEvent].Time <= s.Clock) Apply(s.Events[s.NextEvent++]);
}

void (*Observer)() = nullptr;

}  // namespace

void SetObserver(void (*observer)()) { Observer = observer; }

namespace {

bool Tracing = false;
std::string& Trace = *new std::string;  // leaked: written by exit handlers
size_t TonesTraced = 0;

// A word at a time, FNV's way: the same on every machine, and each step is
// one to one, so one changed pixel always changes the hash.
uint64_t Hash(uint64_t h, uint64_t value) { return (h ^ value) * 0x100000001B3ull; }
constexpr uint64_t HashStart = 0xCBF29CE484222325ull;

}  // namespace

void TraceWait() {
  if (!Tracing) return;
  State& s = S();
  // What the picture is made of: the graphics frame and the colours it is
  // shown in, or the text screen as its blink shows it now.
  const host::VideoMemory& v = host::Video();
  uint64_t frame = Hash(HashStart, v.GraphicsMode);
  if (v.GraphicsMode) {
    uint64_t word;
    for (size_t i = 0; i < sizeof v.Pixel; i += sizeof word) {
      std::memcpy(&word, &v.Pixel[0][0] + i, sizeof word);
      frame = Hash(frame, word);
    }
    for (uint8_t c : v.ShownAs) frame = Hash(frame, c);
  } else {
    std::vector<uint32_t> rgb(host::ScreenWidth * host::ScreenHeight);
    host::RenderPicture(rgb.data(), static_cast<unsigned>(s.Clock));
    for (size_t i = 0; i < rgb.size(); i += 2) frame = Hash(frame, uint64_t{rgb[i]} << 32 | rgb[i + 1]);
  }
  uint64_t tones = HashStart;
  size_t count = 0;
  int sounding = 0;
  {
    std::lock_guard<std::mutex> lock(s.ToneLock);
    for (; TonesTraced < s.Done.size(); ++TonesTraced, ++count) {
      const Tone& t = s.Done[TonesTraced];
      tones = Hash(Hash(Hash(tones, t.Start), static_cast<uint64_t>(t.Hz)), t.Duration);
      // Full gain adds nothing: the traces of the old game stay as they were.
      if (t.Gain != FullGain) tones = Hash(tones, static_cast<uint64_t>(t.Gain) | 0x100u);
    }
    if (s.Sounding) sounding = s.Current.Hz;
  }
  char line[96];
  std::snprintf(line, sizeof line, "%llu %016llx %zu %016llx %d\n", static_cast<unsigned long long>(s.Clock),
                static_cast<unsigned long long>(frame), count, static_cast<unsigned long long>(tones), sounding);
  Trace += line;
}

void TraceWaits(bool on) { Tracing = on; }
std::string WaitTrace() { return Trace; }

bool WriteWaitTrace(const std::string& path, std::string& error) {
  Busy busy;
  const std::string text = Trace;
  return host::ReplaceFile(
      path, [&](std::FILE* f, std::string&) { return std::fwrite(text.data(), 1, text.size(), f) == text.size(); },
      error);
}

void Reset(uint64_t clock) {
  State& s = S();
  s.Clock = clock;
  s.Events.clear();
  s.NextEvent = 0;
  s.Shots.clear();
  s.NextShot = 0;
  s.Running = false;
  s.End = clock;
  s.Mode = Ending::Never;
  s.Failed = 0;
  Trace.clear();
  TonesTraced = 0;
  s.Mouse = s.Vga = true;
  s.Pointer = host::PointerState{};
  s.Pointer.X = s.Pointer.Y = 0;
  s.Keys = host::KeyPointer{};
  s.Key = false;
  host::ForgetRequests();
  s.Shown = false;
  s.Speech.clear();
  s.ReducedMotion = false;
  std::lock_guard<std::mutex> lock(s.ToneLock);
  s.Done.clear();
  s.Sounding = false;
  s.Volume = FullGain;
  s.MuteWhenHidden = s.Muted = s.Hidden = false;
}

void Load(const Script& script) {
  State& s = S();
  s.Events.clear();
  s.NextEvent = 0;
  s.Shots.clear();
  s.NextShot = 0;
  uint64_t t = s.Clock;
  for (const Command& c : script) {
    switch (c.What) {
      case Op::Click:
      case Op::Hold:
        s.Events.push_back({t, Kind::Move, c.X, c.Y});
        s.Events.push_back({t, Kind::LeftDown});
        s.Events.push_back({t + c.Ms, Kind::LeftUp});
        t += c.Ms;
        break;
      case Op::Move:
        s.Events.push_back({t, Kind::Move, c.X, c.Y});
        break;
      case Op::Right:
        s.Events.push_back({t, Kind::RightDown});
        s.Events.push_back({t + c.Ms, Kind::RightUp});
        t += c.Ms;
        break;
      case Op::Key:
        s.Events.push_back({t, Kind::KeyOn});
        break;
      case Op::Options:
        s.Events.push_back({t, Kind::OptionsKey});
        break;
      case Op::KeyPress:
        s.Events.push_back({t, Kind::PointerKeyDown, c.Key});
        s.Events.push_back({t + c.Ms, Kind::PointerKeyUp, c.Key});
        t += c.Ms;
        break;
      case Op::KeyDown:
        s.Events.push_back({t, Kind::PointerKeyDown, c.Key});
        break;
      case Op::KeyUp:
        s.Events.push_back({t, Kind::PointerKeyUp, c.Key});
        break;
      case Op::KeyRepeat:
        s.Events.push_back({t, Kind::PointerKeyRepeat, c.Key});
        break;
      case Op::Forward:
        s.Events.push_back({t, Kind::ForwardKey});
        break;
      case Op::ShiftClick:
        s.Events.push_back({t, Kind::Move, c.X, c.Y});
        s.Events.push_back({t, Kind::ShiftDown});
        s.Events.push_back({t + c.Ms, Kind::LeftUp});
        t += c.Ms;
        break;
      case Op::Mute:
        s.Events.push_back({t, Kind::MuteKey});
        break;
      case Op::Hide:
        s.Events.push_back({t, Kind::Hide});
        s.Events.push_back({t + c.Ms, Kind::Show});
        t += c.Ms;
        break;
      case Op::Wait:
        t += c.Ms;
        break;
      case Op::Shot:
        s.Shots.push_back({t, c.File, c.Line});
        break;
    }
  }
  s.End = t;
  s.Running = true;
}

bool LoadText(const std::string& text, std::string& error) {
  Script script;
  if (!Parse(text, script, error)) return false;
  Load(script);
  return true;
}

void SetEnding(Ending ending) { S().Mode = ending; }

void SetShotWindow(int width, int height) {
  ShotW = std::max(width, 0);
  ShotH = std::max(height, 0);
}
uint64_t ScriptEnd() { return S().End; }

void SetHardware(bool mouse, bool vga) {
  S().Mouse = mouse;
  S().Vga = vga;
}

// Now, on the virtual clock: a press made here begins at this moment.
void SetPointer(int x, int y, bool left, bool right) {
  const uint64_t now = S().Clock;
  Apply({now, Kind::Move, x, y});
  Apply({now, left ? Kind::LeftDown : Kind::LeftUp});
  Apply({now, right ? Kind::RightDown : Kind::RightUp});
}

void SetKey(bool waiting) { S().Key = waiting; }

uint64_t Clock() { return S().Clock; }
bool PointerShown() { return S().Shown; }

std::vector<Tone> Tones() {
  State& s = S();
  std::lock_guard<std::mutex> lock(s.ToneLock);
  std::vector<Tone> tones = s.Done;
  if (s.Sounding) {
    Tone now = s.Current;
    now.Duration = s.Clock - now.Start;
    tones.push_back(now);
  }
  return tones;
}

bool WriteTones(const std::string& path, std::string& error) {
  Busy busy;
  const std::vector<Tone> tones = Tones();
  return host::ReplaceFile(
      path,
      [&](std::FILE* f, std::string&) {
        for (const Tone& t : tones) {
          std::fprintf(f, "%llu %d %llu", static_cast<unsigned long long>(t.Start), t.Hz,
                       static_cast<unsigned long long>(t.Duration));
          std::fprintf(f, t.Gain == FullGain ? "\n" : " %d\n", t.Gain);
        }
        return true;  // a failed write shows in the stream
      },
      error);
}

std::vector<Said> Speech() { return S().Speech; }

bool WriteSpeech(const std::string& path, std::string& error) {
  Busy busy;
  const std::vector<Said> said = S().Speech;
  return host::ReplaceFile(
      path,
      [&](std::FILE* f, std::string&) {
        for (const Said& w : said)
          std::fprintf(f, "%llu %s %s\n", static_cast<unsigned long long>(w.Clock), w.Urgent ? "assertive" : "polite",
                       w.Text.c_str());
        return true;  // a failed write shows in the stream
      },
      error);
}

void SetReducedMotion(bool on) { S().ReducedMotion = on; }

std::vector<uint32_t> Picture() {
  std::vector<uint32_t> rgb(host::ScreenWidth * host::ScreenHeight);
  host::RenderPicture(rgb.data(), static_cast<unsigned>(S().Clock));
  return rgb;
}

bool Shot(const std::string& path, std::string& error) {
  Busy busy;
  const std::vector<uint32_t> rgb = Picture();
  return png::WriteRgb(path, rgb.data(), host::ScreenWidth, host::ScreenHeight, error);
}

void TakePendingShots() {
  State& s = S();
  while (s.NextShot < s.Shots.size()) TakeShot(s.Shots[s.NextShot++]);
}

int FailedShots() { return S().Failed; }
uint64_t Activity() { return S().Activity; }
bool Writing() { return S().Writing > 0; }

}  // namespace script

namespace host {

using script::S;

bool MousePresent() { return S().Mouse; }
bool VgaPresent() { return S().Vga; }

bool EnterGraphics(std::string&) {
  Video().GraphicsMode = true;
  ++Video().Version;
  return true;
}

void LeaveGraphics() {
  Video().GraphicsMode = false;
  ++Video().Version;
}

void PointerPosition(int& x, int& y) {
  script::Poll();
  script::State& s = S();
  ReadPointerPosition(s.Pointer, x, y);
  if (!s.Mouse) x = y = 0;
  script::Advance(1);
}

// A paired read takes in no input, yet costs its millisecond and may end
// the run as any poll does.
void PointerButtons(bool& left, bool& right, bool& middle, LeftPress& press, bool take) {
  script::State& s = S();
  if (ButtonsReadPolls(s.Pointer)) script::Poll();
  else script::Begin();
  ReadPointerButtons(s.Pointer, left, right, middle, press, take);
  if (!s.Mouse) {
    left = right = middle = false;
    press = LeftPress{};
  }
  script::Advance(1);
  if (script::Observer) script::Observer();
}

void ShowPointer(bool shown) { S().Shown = shown; }

// The virtual clock never rests; a wait is where the golden trace looks.
void SetWaiting(bool waiting) {
  if (waiting) script::TraceWait();
}

bool KeyWaiting() {
  script::Poll();
  const bool waiting = S().Key;
  script::Advance(1);
  return waiting;
}

void ToneOn(int hz) {
  script::State& s = S();
  std::lock_guard<std::mutex> lock(s.ToneLock);
  script::CloseTone(s);
  s.Current = {s.Clock, hz, 0, script::Gain(s)};
  s.Sounding = true;
}

void ToneOff() {
  script::State& s = S();
  std::lock_guard<std::mutex> lock(s.ToneLock);
  script::CloseTone(s);
}

void SetToneVolume(int level) {
  script::State& s = S();
  std::lock_guard<std::mutex> lock(s.ToneLock);
  const int before = script::Gain(s);
  s.Volume = std::clamp(level, 0, script::FullGain);
  script::GainChanged(s, before);
}

void SetMuteWhenHidden(bool on) {
  script::State& s = S();
  std::lock_guard<std::mutex> lock(s.ToneLock);
  const int before = script::Gain(s);
  s.MuteWhenHidden = on;
  script::GainChanged(s, before);
}

uint32_t Millis() { return static_cast<uint32_t>(S().Clock); }

void Delay(uint32_t ms) {
  script::Begin();
  EndPointerPair(S().Pointer);
  script::Advance(ms);
  if (script::Observer) script::Observer();
}

uint32_t ClockSeed() { return static_cast<uint32_t>(S().Clock); }

// Neither costs a millisecond: the traces stay those of a run without them.
void Say(const std::string& text, bool urgent) {
  std::string line = text;
  std::replace(line.begin(), line.end(), '\n', ' ');
  S().Speech.push_back({S().Clock, urgent, line});
}

bool ReducedMotion() { return S().ReducedMotion; }

}  // namespace host
