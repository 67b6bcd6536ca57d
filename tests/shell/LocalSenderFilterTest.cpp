/*
 * Checks that LocalSenderFilter counts a sender as local when its address is loopback or one the
 * injected address source reports, and that it limits how often it asks that source.
 */
#include "LocalSenderFilter.h"

#include <gtest/gtest.h>

TEST(LocalSenderFilter, acceptsLoopbackAndOwnAddressesOnly)
{
    LocalSenderFilter filter([] { return QList<QHostAddress>{QHostAddress(QStringLiteral("192.0.2.2")),
                                                              QHostAddress(QStringLiteral("fe80::1%eth0"))}; });
    const std::pair<const char *, bool> cases[] = {
        {"127.0.0.1", true},       {"127.1.2.3", true},        {"::1", true},
        {"::ffff:127.0.0.1", true}, {"192.0.2.2", true},       {"::ffff:192.0.2.2", true},
        {"fe80::1", true},          {"192.0.2.3", false},      {"8.8.8.8", false},
        {"::ffff:10.0.0.1", false}, {"2001:db8::1", false},    {"0.0.0.0", false},
    };
    for (const auto &[address, local] : cases)
        EXPECT_EQ(filter.isLocal(QHostAddress(QLatin1String(address))), local) << address;
    EXPECT_FALSE(filter.isLocal(QHostAddress()));
}

TEST(LocalSenderFilter, looksAgainForNewInterfaceAddressesAtMostOnceASecond)
{
    int asked = 0;
    QList<QHostAddress> addresses;
    LocalSenderFilter filter([&] {
        ++asked;
        return addresses;
    });
    const QHostAddress later(QStringLiteral("198.51.100.7"));
    EXPECT_FALSE(filter.isLocal(later));
    EXPECT_FALSE(filter.isLocal(later));
    EXPECT_EQ(asked, 1) << "a flood of outside senders does not rescan the interfaces";
    // This falls within the same second, so the filter does not ask again and the newly added
    // address is still not local.
    addresses << later;
    EXPECT_FALSE(filter.isLocal(later));
}
