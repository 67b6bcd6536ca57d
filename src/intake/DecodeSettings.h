#pragma once

// Responsibility: the main window's settings the interpretation of a Decode reads,
// at the moment it needs them.
class DecodeSettings
{
public:
    virtual ~DecodeSettings() = default;
    // "Highlight new locator:"
    virtual bool cbLocNew() const = 0;
};
