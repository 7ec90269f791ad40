// pellora-fuzz --target=NAME [libFuzzer's flags and folders]. scripts/fuzz builds and runs it.

#include <fmt/format.h>

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "foundation/json_read.h"
#include "fuzz/targets.h"

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace pellora::fuzz {
namespace {

/// Local to the thread so that, at the exit, its run of the game ends before any static does.
thread_local Target gTarget;

void Collect(Json& value, std::vector<Json*>& values) {
  values.push_back(&value);
  if (!value.is_structured()) return;
  for (Json& child : value) Collect(child, values);
}

/// Changes one value. Changed bytes would seldom still be JSON, and so would seldom get past the parser.
void MutateValue(Json& root, RandomSource& random) {
  static const Json kOddValues = Json::parse(R"([null, true, 0, 1, 2, 3, -1, 1100, 1108, 2147483647, -2147483648,
      9223372036854775807, -9223372036854775808, 1e38, -1e308, 0.001, "", "-1", "nan", "1e999", "9223372036854775807",
      "-9223372036854775808", "{0}{9}{", "<color=#", "\u0000\n", [], {}, [[]], [null], [{}]])");
  const auto anyOf = [&random](auto& list) -> auto& { return list[random.Range(0, static_cast<int>(list.size()))]; };
  std::vector<Json*> values;
  Collect(root, values);
  Json& value = *anyOf(values);
  const int way = random.Range(0, 4);
  if (way == 0 && value.is_string()) {
    constexpr size_t kGrowth = 16;
    std::string& text = value.get_ref<std::string&>();
    const size_t size = text.size();
    text.resize(size + kGrowth);
    text.resize(LLVMFuzzerMutate(reinterpret_cast<uint8_t*>(text.data()), size, text.size()));
  } else if (way == 0 && value.is_array() && !value.empty()) {
    value.push_back(Json(anyOf(value)));
  } else {
    value = way == 1 ? Json(*anyOf(values)) : anyOf(kOddValues);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  const auto target = Targets().find(*argc > 1 ? Cut((*argv)[1], '=').second : "");
  if (target == Targets().end()) {
    fmt::print(stderr, "pellora-fuzz: the first flag must be --target=NAME, with the name of a folder of inputs\n");
    std::exit(2);
  }
  // Addresses that the fuzzer makes up must never be contacted.
  for (const char* name : {"http_proxy", "https_proxy"}) setenv(name, "http://127.0.0.1:1", 1);
  for (const char* name : {"no_proxy", "NO_PROXY"}) unsetenv(name);
  if (!std::getenv("PELLORA_FUZZ_LOG")) log::Redirect([](std::string_view) {});
  gTarget = target->second();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  gTarget({reinterpret_cast<const char*>(data), size});
  return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
  RandomSource random(seed);
  const auto [head, body] = Cut({reinterpret_cast<const char*>(data), size}, '\n');
  Json value = json::Parse(body);
  if (!value.is_structured() || random.Range(0, 4) == 0) return LLVMFuzzerMutate(data, size, maxSize);
  MutateValue(value, random);
  return fmt::format("{}\n{}", head, json::Write(value)).copy(reinterpret_cast<char*>(data), maxSize);
}

}  // namespace pellora::fuzz
