-- One log's QSOs. %TABLE% is replaced by the checked, quoted table name.
-- Yes/No columns hold -1 for true and 0 for false, dates yyyy-MM-dd, times HH:mm:ss (UTC).
-- Text compares without regard to letter case, as the host log's database engine does.
CREATE TABLE %TABLE% (
    ID           INTEGER PRIMARY KEY AUTOINCREMENT,
    CallSign     TEXT COLLATE NOCASE NOT NULL DEFAULT '',
    QSODate      TEXT COLLATE NOCASE,
    QSOTime      TEXT COLLATE NOCASE,
    DigiBand     TEXT COLLATE NOCASE,
    Freq         TEXT COLLATE NOCASE,
    QSOMode      TEXT COLLATE NOCASE,
    RSTSent      TEXT COLLATE NOCASE,
    RSTRcvd      TEXT COLLATE NOCASE,
    Grid         TEXT COLLATE NOCASE,
    Comment      TEXT COLLATE NOCASE,
    Memo         TEXT COLLATE NOCASE,
    DXCCPrefix   TEXT COLLATE NOCASE,
    Continent    TEXT COLLATE NOCASE,
    ValidDX      INTEGER NOT NULL DEFAULT 0,
    LoTWRec      INTEGER NOT NULL DEFAULT 0,
    QSLReceQSLcc INTEGER NOT NULL DEFAULT 0,
    QSLRec       INTEGER NOT NULL DEFAULT 0,
    QSLSent      INTEGER NOT NULL DEFAULT 0,
    IOTA         TEXT COLLATE NOCASE,
    Name         TEXT COLLATE NOCASE
);
CREATE INDEX %INDEX%_Call ON %TABLE% (CallSign, DigiBand, QSOMode);
CREATE INDEX %INDEX%_Entity ON %TABLE% (DXCCPrefix, DigiBand, QSOMode);
CREATE INDEX %INDEX%_Grid ON %TABLE% (QSOMode, Grid);
-- The host log's own statistics count by band and by continent.
CREATE INDEX %INDEX%_Band ON %TABLE% (DigiBand);
CREATE INDEX %INDEX%_Continent ON %TABLE% (Continent);
