#pragma once

#include "QsoTransfer.h"

#include <QString>

#include <functional>
#include <optional>

class GridMapView;
class QsoEditor;
class TransferSettings;

// Responsibility: what the decoder's Status and logged QSOs write into the host
// log's new-QSO editor, and when: the frequency on every Status, the QSO under
// way while the transfer is on, and a logged QSO written whole and saved.
class QsoTransferFlows : public QsoTransfer
{
public:
    // Waits the given milliseconds while the program's windows stay responsive.
    using Wait = std::function<void(quint32)>;

    // map may be null (no map window yet).
    QsoTransferFlows(QsoEditor &editor, const TransferSettings &settings, GridMapView *map, Wait wait);

    void frequencyPush(const IntakeState &state) override;
    void statusPrefill(const IntakeState &state) override;
    void qsoLogged(const QsoLoggedMessage &qso, const IntakeState &state) override;

    // A logged report as it is written: the first "+" removed, nothing as "-15".
    static QString reportText(const QString &report);
    // The locator to write under "Check the locator in the log", or nothing when
    // the editor's locator is to stay.
    static std::optional<QString> checkedLocator(const QString &editorLocator, const QString &dxGrid);

private:
    QsoEditor &m_editor;
    const TransferSettings &m_settings;
    GridMapView *m_map;
    Wait m_wait;
};
