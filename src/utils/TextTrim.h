#pragma once

#include <QString>

// Removes leading and trailing blanks and control characters (every character
// up to and including the space), the trim used for decoder and field texts.
// Unlike QString::trimmed() it keeps non-breaking and other Unicode spaces.
QString TrimText(const QString &text);
