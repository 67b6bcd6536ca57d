#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>

// Responsibility: one set of operations of the window socket: carries out a
// request it knows and gives its result (null for malformed arguments).
class SocketOps
{
public:
    virtual ~SocketOps() = default;
    // Nothing when the operation is not one of this set.
    virtual std::optional<QJsonValue> run(const QString &op, const QJsonObject &args) = 0;
};
