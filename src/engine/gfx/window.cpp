/*
 * Opens the window, feeds SDL's events to the engine and paces its frames until the window closes,
 * a signal arrives or the application asks to quit. Run polls events through State::Handle, then
 * advances the engine and draws; while the window is not in front it only naps and polls. Focus
 * changes go through SetInFront, which keeps input, audio, engine and screen saver in agreement.
 */
#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "engine/gfx/display.h"
#include "engine/gfx/gl_context.h"
#include "engine/gfx/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input.h"

namespace pellora {
namespace {

using Clock = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

/// The picture's height over its width.
constexpr float kWidestShape = 16.0f / 9;
constexpr float kTallestShape = 21.0f / 9;
/// In points: the default size is a multiple of the unit, and leaves room for a title bar and a panel.
constexpr glm::ivec2 kSizeUnit{9, 16};
constexpr int kTallestDefault = 960;
constexpr int kDesktopMargin = 80;
constexpr glm::ivec2 kSmallestWindow{180, 320};
constexpr int kIconSide = 128;
/// How long the background sleeps before it looks for events and signals. Some of SDL's video drivers wait for an
/// event by looking every millisecond, which alone would cost a few percent of a processor.
constexpr std::chrono::milliseconds kBackgroundNap{100};

std::atomic<bool> gSignalled = false;

// Rounds down to whole units, so the ratio stays 9 to 16: a usable height of 900 leaves 820, which
// is 51 units, or 459 by 816. The starting rectangle gives 540 by 960 if SDL does not fill it in.
glm::ivec2 DefaultSize() {
  SDL_Rect desktop{0, 0, 0, kTallestDefault + kDesktopMargin};
  SDL_GetDisplayUsableBounds(0, &desktop);
  return kSizeUnit * (std::clamp(desktop.h - kDesktopMargin, kSmallestWindow.y, kTallestDefault) / kSizeUnit.y);
}

// A width of 0 or a ratio outside the limits falls back to 16/9: 1080 by 2340 gives about 2.17 and
// is kept, 1920 by 1080 gives 0.56 and is not.
float ShapeFor(glm::ivec2 size) {
  const float shape = size.x > 0 ? static_cast<float>(size.y) / static_cast<float>(size.x) : 0;
  return shape >= kWidestShape && shape <= kTallestShape ? shape : kWidestShape;
}

}  // namespace

struct Window::State {
  State(const std::string& title, glm::ivec2 size)
      : context(title, size.x > 0 && size.y > 0 ? size : DefaultSize(),
                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
        shape(ShapeFor(size)) {}

  glm::ivec2 Pixels() const {
    glm::ivec2 pixels;
    SDL_GL_GetDrawableSize(context.window(), &pixels.x, &pixels.y);
    return pixels;
  }

  // The largest picture of the set shape that fits: 1200 by 1600 pixels at 16/9 allow 900 by 1600.
  // Neither side goes below 1, even with no room.
  glm::ivec2 PictureSize() const {
    const Vec2 room = Pixels();
    return glm::max(glm::round(glm::min(room, Vec2(room.y / shape, room.x * shape))), 1.0f);
  }

  /// From the window's points, counted from its top left.
  Vec2 ToScreen(int x, int y) const {
    glm::ivec2 points;
    SDL_GetWindowSize(context.window(), &points.x, &points.y);
    // SDL counts y downwards and the picture upwards, hence the flip; the halves aim at the middle
    // of the point. Taking off the border leaves positions to the left or below the picture
    // negative.
    const Vec2 pixel = (Vec2(x, points.y - y) + Vec2(0.5f, -0.5f)) * Vec2(Pixels()) / Vec2(points);
    return pixel - Vec2((Pixels() - PictureSize()) / 2);
  }

  void Draw() {
    renderer.Draw(Canvas::Collect(), quality);
    renderer.Present(Pixels());
    SDL_GL_SwapWindow(context.window());
  }

  void HeedDevice() const {
    const bool mayDim = !Application::Device().neverSleep || !inFront;
    // This runs every frame, so SDL is called only on a change.
    if (mayDim != (SDL_IsScreenSaverEnabled() == SDL_TRUE)) mayDim ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver();
    const bool typing = Input::WantsText();
    if (typing != (SDL_IsTextInputActive() == SDL_TRUE)) typing ? SDL_StartTextInput() : SDL_StopTextInput();
  }

  void SetInFront(Engine& engine, bool front) {
    // Set before HeedDevice, which reads it to let the screen dim while the window is in the back.
    inFront = front;
    if (!front) Input::Cancel();
    Audio::Suspend(!front);
    engine.SetFocus(front);
    HeedDevice();
  }

  void Handle(Engine& engine, const SDL_Event& event) {
    if (event.type == SDL_QUIT) closed = true;
    if (event.type != SDL_WINDOWEVENT) {
      // With no window manager, nothing else would hand the focus back.
      if (!inFront && event.type == SDL_MOUSEBUTTONDOWN) SetInFront(engine, true);
      if (inFront) HandleInput(event);
      return;
    }
    switch (event.window.event) {
      case SDL_WINDOWEVENT_FOCUS_GAINED: return SetInFront(engine, true);
      case SDL_WINDOWEVENT_FOCUS_LOST:
      case SDL_WINDOWEVENT_MINIMIZED: return SetInFront(engine, false);
      case SDL_WINDOWEVENT_RESTORED:
        // A window restored without the keyboard stays in the back until it gains the focus or is
        // clicked.
        if (SDL_GetKeyboardFocus() == context.window()) SetInFront(engine, true);
        return;
      case SDL_WINDOWEVENT_SIZE_CHANGED: Screen::SetSize(PictureSize()); [[fallthrough]];
      case SDL_WINDOWEVENT_EXPOSED:
        // In the back the loop draws nothing, so the repaint has to happen here.
        if (!inFront) Draw();
        return;
      default: return;
    }
  }

  /// SDL reports the first finger on a touch screen as the mouse.
  void HandleInput(const SDL_Event& event) const {
    switch (event.type) {
      case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT) {
          const Vec2 point = ToScreen(event.button.x, event.button.y);
          // Presses in the border are dropped, but releases and moves are passed on from anywhere,
          // so a drag that leaves the picture still ends.
          if (Rect{{0, 0}, PictureSize()}.Contains(point)) Input::Press(point);
        }
        return;
      case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) Input::Release(ToScreen(event.button.x, event.button.y));
        return;
      case SDL_MOUSEMOTION: return Input::Move(ToScreen(event.motion.x, event.motion.y));
      case SDL_MOUSEWHEEL: return Input::Wheel(ToScreen(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
      case SDL_TEXTINPUT: return Input::Type(event.text.text);
      case SDL_KEYDOWN: HandleKey(event.key.keysym); [[fallthrough]];
      case SDL_KEYUP: return Input::SetModifierHeld((event.key.keysym.mod & KMOD_CTRL) != 0);
      default: return;
    }
  }

  static void HandleKey(const SDL_Keysym& key) {
    if (key.sym == SDLK_BACKSPACE) Input::Strike(Input::Key::Backspace);
    if (key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER) Input::Strike(Input::Key::Enter);
    if (key.sym == SDLK_v && (key.mod & KMOD_CTRL) != 0 && Input::WantsText()) {
      const std::unique_ptr<char, decltype(&SDL_free)> pasted(SDL_GetClipboardText(), SDL_free);
      if (pasted) Input::Type(pasted.get());
    }
  }

  // Members are built in this order and destroyed in reverse, so the renderer goes before the
  // context, and the context before video.
  Video video{nullptr};
  GlContext context;
  float shape;
  Renderer renderer;
  Quality quality = Renderer::SuitableQuality();
  bool inFront = true;
  bool closed = false;
};

Window::Window(const std::string& title, glm::ivec2 size) : mState(std::make_unique<State>(title, size)) {
  SDL_SetWindowMinimumSize(mState->context.window(), kSmallestWindow.x, kSmallestWindow.y);
  SDL_GL_SetSwapInterval(1);
  // A handler may do little more than set an atomic flag; Run checks it on each turn of its loop.
  for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { gSignalled = true; });
}

Window::~Window() {
  for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, SIG_DFL);
  // Otherwise the next window's loop would end at once.
  gSignalled = false;
}

glm::ivec2 Window::PictureSize() const { return mState->PictureSize(); }

void Window::SetIcon(const Sprite& icon) {
  Bitmap picture = icon->Paint(kIconSide, kIconSide);
  // The surface borrows the bitmap's pixels, so the bitmap must outlive it. A row takes 128 * 4 =
  // 512 bytes.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(picture.pixels.data(), kIconSide, kIconSide, 32,
                                                            kIconSide * 4, SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(mState->context.window(), surface);
  SDL_FreeSurface(surface);
}

void Window::Run(Engine& engine) {
  State& state = *mState;
  Screen::SetSize(PictureSize());
  // The first frame wakes the scene, which then hears of the focus whether or not a window manager hands it over.
  engine.Frame(0);
  state.SetInFront(engine, true);

  auto lastFrame = Clock::now();
  auto nextFrame = lastFrame;
  while (!state.closed && !gSignalled && !Application::QuitRequested()) {
    SDL_Event event;
    if (!state.inFront) {
      std::this_thread::sleep_for(kBackgroundNap);
      while (SDL_PollEvent(&event)) state.Handle(engine, event);
      continue;
    }
    while (SDL_PollEvent(&event)) state.Handle(engine, event);
    if (!state.inFront || state.closed) continue;

    const auto now = Clock::now();
    engine.Frame(Duration(now - std::exchange(lastFrame, now)).count());
    state.HeedDevice();
    state.Draw();

    // Where the swap waits for the screen this deadline has passed already; elsewhere it sets the pace.
    const Duration period(1.0 / std::max(Application::Device().targetFrameRate, 1));
    // Counting from the last deadline keeps small delays from adding up. After a stall the missed
    // frames are dropped: at 50 frames a second, a deadline of 100 ms and a frame begun at 150 ms
    // give 150, not 120.
    nextFrame = std::max(nextFrame + std::chrono::duration_cast<Clock::duration>(period), now);
    std::this_thread::sleep_until(nextFrame);
  }
  state.SetInFront(engine, false);
}

}  // namespace pellora
