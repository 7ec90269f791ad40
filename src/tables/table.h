#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/number_text.h"
#include "foundation/ordered_map.h"

namespace pellora {

/// The lookup that all tables share. `Row` is both the record and the table: it derives from this class, has a
/// `key`, and lists its rows in a static `Rows()`, which is called on first use.
template <class Row>
class Table {
 public:
  using Map = OrderedMap<std::string, Row>;

  /// Every row by its key, in the order of `Rows()`.
  static const Map& Dic() {
    static const Map rows = Index(Row::Rows());
    return rows;
  }

  /// The row whose key is the given parts joined with ":", or null.
  static const Row* Tem(const auto& first, const auto&... rest) {
    std::string key = NumberText(first);
    ((key += ':' + NumberText(rest)), ...);
    return Row::Dic().Find(key);
  }

  /// The rows whose key begins with the given whole parts.
  static std::vector<const Row*> Lis(const auto&... parts) {
    std::string prefix;
    ((prefix += NumberText(parts) + ':'), ...);
    std::vector<const Row*> rows;
    for (const auto& [key, row] : Row::Dic()) {
      if ((key + ':').starts_with(prefix)) rows.push_back(&row);
    }
    return rows;
  }

 protected:
  static Map Index(const std::vector<Row>& rows) {
    Map map;
    for (const Row& row : rows) {
      if (!map.emplace(row.key, row).second) throw std::logic_error("Two table rows have the key " + row.key);
    }
    return map;
  }
};

}  // namespace pellora
