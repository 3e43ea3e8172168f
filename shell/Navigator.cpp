#include "Navigator.h"

#include "MusicControl.h"

#include <QtGlobal>

namespace vorsani {

template <>
Navigator &Seam<Navigator>::production()
{
    // The roads need the whole program; there is nothing sensible to fall back on.
    qFatal("No navigator installed: main installs the program's roads before the first screen");
}

template <>
MusicControl &Seam<MusicControl>::production()
{
    qFatal("No music host installed: main installs it before the first screen");
}

} // namespace vorsani
