#include "drive/gallery.h"
#include "engine/storage/prefs.h"

namespace pellora::gallery {
namespace {

const Section kTable({
    {.name = "table"},
    {.name = "tutorial", .prepare = [] { Prefs::SetInt("TUTO_SHOWED", 0); }},
});

}  // namespace
}  // namespace pellora::gallery
