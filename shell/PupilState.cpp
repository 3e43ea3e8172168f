/*
 * Keeps the one pupil record, made at the first call and shared by all callers.
 */
#include "PupilState.h"

namespace vorsani {

PupilState &pupil()
{
    static PupilState state;
    return state;
}

} // namespace vorsani
