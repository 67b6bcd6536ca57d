#pragma once

#include "TToolBar.h"

// Responsibility: the styled tool bar of the host log's set-up windows; it
// behaves as the plain tool bar and differs only in its window class.
class TsToolBar : public TToolBar
{
    Q_OBJECT
public:
    explicit TsToolBar(QWidget *parent = nullptr)
        : TToolBar(QStringLiteral("TsToolBar"), parent)
    {
    }
};
