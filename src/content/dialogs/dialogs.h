#pragma once

namespace pellora {
class Node;
class VideoPromptDialog;
}  // namespace pellora

namespace pellora::content {

// Each registers the templates of one file of this folder.
void RegisterHelp();
void RegisterNotices();
void RegisterPrompts();
void RegisterInfoPage();
void RegisterSpareDialogs();

/// Builds the play-or-discard prompt on the object of its dialog.
void BuildVideoPrompt(VideoPromptDialog& dialog);
void AddVideoAdsPlayer(Node& canvas);

}  // namespace pellora::content
