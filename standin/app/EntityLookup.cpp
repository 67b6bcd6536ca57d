#include "EntityLookup.h"

#include "InstallFolder.h"

struct EntityLookup::Tables
{
};

EntityLookup::EntityLookup() = default;
EntityLookup::~EntityLookup() = default;

bool EntityLookup::load(const InstallFolder &folder)
{
    Q_UNUSED(folder);
    m_error = QStringLiteral("country resolution is not built in yet");
    return false;
}

EntityLookup::Entity EntityLookup::find(const QString &call) const
{
    Q_UNUSED(call);
    return {};
}
