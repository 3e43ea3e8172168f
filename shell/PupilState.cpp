#include "PupilState.h"

namespace vorsani {

PupilState &pupil()
{
    static PupilState state;
    return state;
}

QString naamOfVriendje(const QString &naam)
{
    return naam.isEmpty() ? QStringLiteral("vriendje") : naam;
}

} // namespace vorsani
