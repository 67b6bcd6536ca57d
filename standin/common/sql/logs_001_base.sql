-- The log database: the list of logs and the mode list. Text compares without
-- regard to letter case, as the host log's database engine does.
CREATE TABLE Aconfig (
    LogName     TEXT COLLATE NOCASE NOT NULL,
    LogFileName TEXT COLLATE NOCASE NOT NULL,
    CallSign    TEXT COLLATE NOCASE
);
CREATE UNIQUE INDEX Aconfig_LogName ON Aconfig (LogName);

CREATE TABLE Modes (
    Mode TEXT COLLATE NOCASE NOT NULL,
    Hide INTEGER NOT NULL DEFAULT 0  -- Yes/No: -1 true, 0 false
);
