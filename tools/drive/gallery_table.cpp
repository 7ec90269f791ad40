#include "drive/gallery.h"

namespace pellora::gallery {
namespace {

const Section kTable({
    {.name = "table"},
});

}  // namespace
}  // namespace pellora::gallery
