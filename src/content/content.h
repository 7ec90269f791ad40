#pragma once

namespace pellora::content {

/// The scene that a run begins with.
constexpr const char* kFirstScene = "StartScene";

/// Registers every scene, template and resource for the current run.
void Register();

}  // namespace pellora::content
