#pragma once

#include <QString>

// Responsibility: takes a decoded message apart into its words, one at a time,
// the way the Activity window's rules read them.
class MessageWords
{
public:
    // The word starting at or after position (1-based), in upper case, with the
    // control characters at its ends removed. Only the space separates words, so a
    // tab inside a word stays in it. position is left on the space after the word,
    // or one past the end; with nothing left the word is empty and stays empty.
    static QString NextWord(const QString &message, int &position);
};
