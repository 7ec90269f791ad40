#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/event_emitter.h"
#include "foundation/ordered_map.h"

namespace pellora {

/// A changed key with its new value, in the field of its type.
struct ValueChangedArgs {
  std::string ArgName;
  int ArgIntValue = 0;
  std::int64_t ArgLongValue = 0;
  bool ArgBoolValue = false;
  std::string ArgStringValue;
};

/// The persistent typed store. Its maps are the truth while the game runs; the stored settings follow at each Save.
class DataCore final : public EventEmitter<ValueChangedArgs> {
 public:
  /// Raised by every setter, whether or not the value differs.
  static constexpr char kOnValueChanged[] = "OnValueChanged";

  static DataCore& Singleton();
  /// Loads the stored maps.
  DataCore();

  /// Writes the maps that changed and, if there were any, flushes once.
  void Save();

  void SetInt(const std::string& key, int value);
  void SetBool(const std::string& key, bool value);
  void SetLong(const std::string& key, std::int64_t value);
  void SetString(const std::string& key, std::string_view value);
  // These set a key once per install.
  void SetIntOnce(const std::string& key, int value);
  void SetLongOnce(const std::string& key, std::int64_t value);

  int GetInt(const std::string& key, int defaultValue = 0) const;
  bool GetBool(const std::string& key, bool defaultValue = false) const;
  std::int64_t GetLong(const std::string& key, std::int64_t defaultValue = 0) const;
  std::string GetString(const std::string& key, std::string_view defaultValue = {}) const;

 private:
  /// One map, stored as a JSON object.
  template <class T>
  struct StoredMap {
    explicit StoredMap(const char* key);
    void Set(const std::string& key, T value);
    T Get(const std::string& key, T defaultValue) const;
    /// Returns whether there was anything to write.
    bool Write();

    const char* storedKey;
    OrderedMap<std::string, T> values;
    bool dirty = false;
  };

  /// True the first time it is asked about a key.
  bool ClaimOnce(const std::string& key);

  StoredMap<int> onceMap;
  StoredMap<int> intMap;
  /// Decimal texts, since JSON numbers need not hold 64 bits.
  StoredMap<std::string> longMap;
  StoredMap<bool> boolMap;
  StoredMap<std::string> stringMap;
};

}  // namespace pellora
