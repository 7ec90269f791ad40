#pragma once

namespace pellora::content {

// Each registers the templates of one file of this folder.
void RegisterNotices();
void RegisterPrompts();

}  // namespace pellora::content
