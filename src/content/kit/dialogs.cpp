/*
 * Lays the ground for the dialogs. Backdrop darkens the screen and adds the content node; Panel
 * puts a framed window with a ribbon into it, and Page stretches it over the screen and dresses it
 * with wallpaper and header. Both return the content node, to which callers add their widgets and
 * a close or back button.
 */
#include "content/kit/kit.h"

namespace pellora::kit {

Node& Backdrop(Node& root, Vec2 contentSize) {
  root.Stretch();
  Node& mask = root.AddChild("mask");
  // The whole dialog grows in from a smaller scale, and the mask must cover the screen all the while.
  mask.Stretch({-200, -300});
  // Takes the presses beside the dialog, so that they don't reach what lies behind.
  mask.Add<Image>(nullptr, Color::Hex(0x10032a, 0.76f)).takesPresses = true;
  mask.Add<CanvasGroup>();

  Node& content = Box(root, "content", {0, 0}, contentSize);
  content.Add<CanvasGroup>();
  return content;
}

Node& Panel(Node& root, std::string title, Vec2 size, const Palette& ribbon) {
  Node& content = Backdrop(root, size);
  Frame(content, "Frame", {0, 0}, size);
  Ribbon(content, std::move(title), {0, size.y / 2 - 14}, size.x - 90, ribbon);
  return content;
}

Node& Page(Node& root, std::string title) {
  // The size of zero doesn't last, as the content is stretched right after.
  Node& content = Backdrop(root, {0, 0});
  content.Stretch();
  DressPage(content, std::move(title));
  return content;
}

void DressPage(Node& page, std::string title) {
  // Added first, so that it lies behind the rest of the page.
  Layer(page, "Wallpaper").Add<Image>(sprite::Svg("ui/wallpaper")).takesPresses = true;
  Node& header = Edge(page, "Header", kTop);
  Picture(header, "Bar", sprite::Svg("ui/header"), {0, -66}, {720, 132});
  Label(header, std::move(title), Golden(54), {0, -56}, 480);
}

pellora::Button& CloseButton(Node& panel) {
  pellora::Button& button = RoundButton(panel, "Close", Icon::Close, kRed, {-16, -16});
  // Measures the offset from the top right corner, so the button fits panels of any size.
  button.node().SetAnchor(kTopRight);
  return button;
}

pellora::Button& BackButton(Node& page) {
  pellora::Button& button = RoundButton(page, "Back", Icon::Back, kBlue, {60, -56}, 88);
  button.node().SetAnchor(kTopLeft);
  return button;
}

void RegisterDialog(std::string_view name, Builder builder) {
  // "taskDialog" becomes "Prefabs/Dialog/taskDialog", the full name under which the template is
  // kept.
  Templates::Register("Prefabs/Dialog/" + std::string(name), std::move(builder));
}

}  // namespace pellora::kit
