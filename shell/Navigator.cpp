#include "Navigator.h"

#include <QtGlobal>

namespace vorsani {

namespace {
Navigator *&current()
{
    static Navigator *installed = nullptr;
    return installed;
}
} // namespace

Navigator &navigator()
{
    Q_ASSERT_X(current(), "navigator", "no navigator installed");
    return *current();
}

void setNavigator(Navigator *installed)
{
    current() = installed;
}

} // namespace vorsani
