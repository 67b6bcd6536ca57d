#include "CurrentUserRegistry.h"
#include "OmniRigSettings.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(OmniRigSettings, booleanTextsAsTheHostLogAndItsCompanionWriteThem)
{
    const struct
    {
        const char *text;
        std::optional<bool> value;
    } cases[] = {{"True", true}, {"false", false}, {"TRUE", true}, {"-1", true}, {"0", false},
                 {" 1 ", true},  {"", std::nullopt}, {"yes", std::nullopt}, {"1.5", std::nullopt}};
    for (const auto &c : cases)
        EXPECT_EQ(OmniRigSettings::parseBool(QString::fromLatin1(c.text)), c.value) << c.text;
}

// The hand-over the logging companion relies on: switching OmniRig off also drops
// the set-up's OmniRig choice, and choosing it again in the set-up brings CAT back.
TEST(OmniRigSettings, offDropsTheSetupChoiceAndTheSetupBringsCatBack)
{
    QTemporaryDir dir;
    CurrentUserRegistry registry(dir.filePath(QStringLiteral("registry.json")));
    const QString key = OmniRigSettings::RegistryKey;
    registry.writeString(key, OmniRigSettings::CatCheckedValue, QStringLiteral("True"));
    registry.writeString(key, OmniRigSettings::ShowOmniRigValue, QStringLiteral("-1"));

    OmniRigSettings rig(registry);
    EXPECT_TRUE(rig.catOn());
    EXPECT_TRUE(rig.rigWindowWanted());

    rig.setCatOn(false);
    EXPECT_FALSE(rig.rigWindowWanted());
    EXPECT_EQ(registry.readString(key, OmniRigSettings::CatCheckedValue), QStringLiteral("False"));
    EXPECT_EQ(registry.readString(key, OmniRigSettings::ShowOmniRigValue), QStringLiteral("False"));

    rig.setCatOn(true); // the menu alone does not choose OmniRig in the set-up
    EXPECT_EQ(registry.readString(key, OmniRigSettings::CatCheckedValue), QStringLiteral("True"));
    EXPECT_FALSE(rig.showOmniRig());

    rig.setCatOn(false);
    rig.confirmSetup(true);
    EXPECT_TRUE(rig.catOn());
    EXPECT_TRUE(rig.rigWindowWanted());
    EXPECT_EQ(registry.readString(key, OmniRigSettings::CatCheckedValue), QStringLiteral("True"));
    EXPECT_EQ(registry.readString(key, OmniRigSettings::ShowOmniRigValue), QStringLiteral("True"));

    rig.confirmSetup(false); // leaving OmniRig out of the set-up keeps CAT running
    EXPECT_TRUE(rig.catOn());
    EXPECT_FALSE(rig.rigWindowWanted());
}

TEST(OmniRigSettings, missingValuesCountAsOff)
{
    QTemporaryDir dir;
    CurrentUserRegistry registry(dir.filePath(QStringLiteral("registry.json")));
    const OmniRigSettings rig(registry);
    EXPECT_FALSE(rig.catOn());
    EXPECT_FALSE(rig.showOmniRig());
}
