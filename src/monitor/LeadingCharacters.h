#pragma once

#include <QString>

// Responsibility: tells, from an expression's text alone, which characters a match
// of it can begin with, when that is plain to see; otherwise it says nothing.
//
// The country table is searched row by row for every lookup, and a row whose
// expression cannot match at the first character of the text can never accept it.
// Qt's match call costs far more than the few characters an expression looks at,
// so telling these rows apart beforehand saves most of a lookup.
//
// The answer is known only when every top-level alternative begins with a plain
// letter, digit or '/' that is not optional ("K(?!H6)[A-Z0-9/]*|N…|W…" gives
// "KNW"); "(?!)", which never matches, begins with none. Anything that could change that reading — an escape, a group or option
// of the "(?x" or "(*" kind other than non-capturing groups and lookaheads, a
// POSIX class, a quantifier allowing none of the first character, an empty
// alternative — leaves the answer unknown, and the row is always searched.
class LeadingCharacters
{
public:
    // True and the characters (each once, in order of appearance) when known.
    static bool of(const QString &pattern, QString &characters);
};
