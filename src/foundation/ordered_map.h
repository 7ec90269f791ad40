#pragma once

#include <cstddef>
#include <initializer_list>
#include <unordered_map>
#include <utility>
#include <vector>

namespace pellora {

/// A map that is walked in insertion order and looked up by hash, with the standard containers' names.
/// As in a vector, adding or erasing an entry invalidates references. Never change a key through an iterator.
template <class Key, class Value>
class OrderedMap {
 public:
  using key_type = Key;
  using mapped_type = Value;
  using value_type = std::pair<Key, Value>;
  using iterator = typename std::vector<value_type>::iterator;
  using const_iterator = typename std::vector<value_type>::const_iterator;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<value_type> entries) {
    for (const auto& [key, value] : entries) emplace(key, value);
  }

  iterator begin() { return mEntries.begin(); }
  iterator end() { return mEntries.end(); }
  const_iterator begin() const { return mEntries.begin(); }
  const_iterator end() const { return mEntries.end(); }
  std::size_t size() const { return mEntries.size(); }
  bool empty() const { return mEntries.empty(); }

  bool contains(const Key& key) const { return mPlaces.contains(key); }
  iterator find(const Key& key) { return begin() + PlaceOf(key); }
  const_iterator find(const Key& key) const { return begin() + PlaceOf(key); }
  /// The key's value, or null.
  Value* Find(const Key& key) { return ValueAt(find(key), end()); }
  const Value* Find(const Key& key) const { return ValueAt(find(key), end()); }
  /// Throws std::out_of_range for an absent key.
  Value& at(const Key& key) { return mEntries[mPlaces.at(key)].second; }
  const Value& at(const Key& key) const { return mEntries[mPlaces.at(key)].second; }

  /// A new key goes to the end; a known key keeps its place.
  Value& operator[](const Key& key) { return emplace(key).first->second; }

  /// Adds an entry at the end, unless the key is known. Returns the key's entry and whether it is new.
  template <class... Args>
  std::pair<iterator, bool> emplace(Key key, Args&&... args) {
    if (const iterator known = find(key); known != end()) return {known, false};
    mEntries.emplace_back(key, Value(std::forward<Args>(args)...));
    mPlaces.emplace(std::move(key), size() - 1);
    return {end() - 1, true};
  }

  /// Takes time in proportion to the entries that follow. Returns the next entry.
  iterator erase(const_iterator entry) {
    mPlaces.erase(entry->first);
    const iterator next = mEntries.erase(entry);
    for (iterator moved = next; moved != end(); ++moved) --mPlaces.at(moved->first);
    return next;
  }

  /// Returns whether the key was there.
  bool erase(const Key& key) {
    const iterator entry = find(key);
    if (entry == end()) return false;
    erase(entry);
    return true;
  }

  void clear() {
    mEntries.clear();
    mPlaces.clear();
  }

  /// Equal entries in the same order.
  bool operator==(const OrderedMap& other) const { return mEntries == other.mEntries; }

 private:
  std::size_t PlaceOf(const Key& key) const {
    const auto place = mPlaces.find(key);
    return place == mPlaces.end() ? size() : place->second;
  }

  static auto* ValueAt(auto entry, auto last) { return entry == last ? nullptr : &entry->second; }

  std::vector<value_type> mEntries;
  std::unordered_map<Key, std::size_t> mPlaces;
};

}  // namespace pellora
