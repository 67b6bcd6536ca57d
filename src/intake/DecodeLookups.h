#pragma once

#include <QString>

#include <optional>

// Responsibility: what the interpretation of a Decode asks the host log's
// database: how new a callsign is, and whether a locator is new in a mode.
// Nothing comes back (nullopt) when the lookup failed; that station is then skipped.
class DecodeLookups
{
public:
    virtual ~DecodeLookups() = default;
    // The find code 0..6 of call on band in mode.
    virtual std::optional<int> FindCall(const QString &call, const QString &band, const QString &mode) = 0;
    // True when loc (four characters) is not yet worked in mode.
    virtual std::optional<bool> WkdGrid(const QString &loc, const QString &mode) = 0;
};
