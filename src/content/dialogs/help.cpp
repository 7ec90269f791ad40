/*
 * Builds the help page and the terms page out of kit parts and registers them as the dialogs
 * "Question" and "TERMS". A builder adds the dialog component first, since the buttons are bound
 * to its methods, and then stores in its fields the nodes that the dialog has to reach later.
 */
#include "content/dialogs/dialogs.h"
#include "content/kit/kit.h"
#include "ui/question_dialog.h"

namespace pellora::content {
namespace {

const Vec2 kRowSize{560, 104};

// The rows of the board stand 118 apart and are 104 high, which leaves 14 between them.
Button& Row(Node& parent, std::string name, std::string_view emoji, std::string caption, const kit::Palette& palette,
            float y) {
  Button& button = kit::Button(parent, std::move(name), std::move(caption), palette, {0, y}, kRowSize);
  kit::Emoji(button.node(), emoji, {-216, 5}, 64);
  Node& text = kit::Caption(button).node();
  // The caption keeps its height but is narrowed to 350. About the button's middle that is -175 to
  // 175, clear of the emoji, which ends at -184.
  text.SetSize({350, text.Size().y});
  return button;
}

/// The small print at the foot of a page.
Node& Disclaimer(Node& page, std::string text) {
  // The 64 counts up from the page's foot to the middle of the text, which so fills 29 to 99.
  Node& node = kit::Paragraph(page, std::move(text), {0, 64}, {680, 70}, kit::Prose(22, kit::kLilac)).node();
  node.SetAnchor(kit::kBottom);
  return node;
}

void BuildHelp(Node& root) {
  auto& help = root.Add<QuestionDialog>();
  Node& page = kit::Page(root, "@10042");
  kit::BackButton(page).OnClick(help, &DialogBase::OnClickClose);
  kit::Hero(page, sprite::Emoji("🛟"), {0, 400}, 170);

  Node& board = kit::Frame(page, "Topics", {0, -46}, {660, 684});
  Row(board, "Info", "📖", "@10035", kit::kGreen, 236).OnClick(help, &QuestionDialog::OnInfoClicked);
  Row(board, "Transactions", "🧾", "@20028", kit::kOrange, 118).OnClick(help, &QuestionDialog::OnTransactionsClicked);
  Row(board, "Contact", "📧", "@20025", kit::kPink, 0).OnClick(help, &QuestionDialog::OnContractUsClicked);
  Row(board, "Terms", "📜", "@20021", kit::kBlue, -118).OnClick(help, &QuestionDialog::OnTermClicked);
  Row(board, "Privacy", "🔒", "@20022", kit::kBlue, -236).OnClick(help, &QuestionDialog::OnPrivacyPoliceClicked);

  // The board ends at -388 and this row begins at -410, so they stay 22 apart.
  constexpr float kAccountRow = -462;
  Button& login = Row(page, "Login", "🔑", "@20024", kit::kViolet, kAccountRow);
  help.facebookLoginBtn = login.OnClick(help, &QuestionDialog::OnFacebookLoginClicked).node();
  // Has the place and size of the login button, so that one can stand in for the other without
  // moving the layout.
  help.facebookInfo = kit::Well(page, "Account", {0, kAccountRow}, kRowSize);
  kit::Emoji(*help.facebookInfo, "🙂", {-216, 0}, 64);
  kit::Label(*help.facebookInfo, "Facebook", kit::Prose(22, kit::kLilac), {0, 26}, 350);
  help.facebookName = kit::Label(*help.facebookInfo, "", kit::Bold(38), {0, -14}, 350);
  help.facebookInfo->Add<Mask>();

  // Both texts lie on the same spot, so they are not meant to be seen together.
  help.goIos = Disclaimer(page, "@10019");
  help.goAndroid = Disclaimer(page, "@20027");
}

void BuildTerms(Node& root) {
  auto& terms = root.Add<TERMSDialog>();
  Node& page = kit::Page(root, "@20021");
  kit::BackButton(page).OnClick(terms, &DialogBase::OnClickClose);

  Node& board = kit::Frame(page, "Notice", {0, 0}, {640, 720});
  kit::Hero(board, sprite::Emoji("📜"), {0, 190}, 190);
  kit::Paragraph(board, "@20112", {0, -40}, {520, 220}, kit::Prose(34));
  kit::Button(board, "Help", kit::Icon::Help, "@10042", kit::kBlue, {0, -244})
      .OnClick(terms, &TERMSDialog::OnQuestionClicked);

  // The first text lies inside this layer and goes with it, while the Android text hangs on the
  // page itself.
  terms.goIos1 = kit::Layer(page, "Ios");
  terms.goIos2 = Disclaimer(*terms.goIos1, "@10019");
  terms.goAndroid = Disclaimer(page, "@20027");
}

}  // namespace

void RegisterHelp() {
  kit::RegisterDialog("Question", BuildHelp);
  kit::RegisterDialog("TERMS", BuildTerms);
}

}  // namespace pellora::content
