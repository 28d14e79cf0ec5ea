-- Returns: one row of "DECLARACION560" per return of form 560 (quarterly)
-- or 561 (monthly), mapped by the connection "DATOS_DEC560" onto the object
-- "DEC560" (and the tax id of "DECLARANTE").
--
-- The key is tax id, year, period and counter. A new return's counter is
-- the table's largest plus one, over all declarants, so the counter alone
-- must be unique too: two workstations that take the same counter at the
-- same moment then collide on "UX_DECLARACION560_CONTADOR" (duplicate key,
-- message "CLS" 2) instead of storing two returns under one counter.
--
-- Boxes 1 to 11 and 34 are counts, the others amounts of the fixed-point
-- currency; the SQL generation writes a zero as NULL. "FECHA", "HORA" and
-- "DESTINO" record the last filing run ("DD/MM/YYYY", "HH:MM:SS", "P" or
-- "I"); "FEC_INI" and "FEC_FIN" are the period's first and last day.
CREATE TABLE "DECLARACION560" (
    "NIF"          TEXT(9) NOT NULL COLLATE NOCASE,
    "EJERCICIO"    INTEGER NOT NULL,
    "PERIODO"      TEXT(3) NOT NULL COLLATE NOCASE,
    "CONTADOR"     INTEGER NOT NULL,
    "MODELO"       TEXT(3) COLLATE NOCASE,
    "PARTIDA01"    INTEGER,
    "PARTIDA02"    INTEGER,
    "PARTIDA03"    INTEGER,
    "PARTIDA04"    INTEGER,
    "PARTIDA05"    INTEGER,
    "PARTIDA06"    INTEGER,
    "PARTIDA07"    INTEGER,
    "PARTIDA08"    INTEGER,
    "PARTIDA09"    INTEGER,
    "PARTIDA10"    INTEGER,
    "PARTIDA11"    INTEGER,
    "PARTIDA12"    CURRENCY,
    "PARTIDA13"    CURRENCY,
    "PARTIDA14"    CURRENCY,
    "PARTIDA15"    CURRENCY,
    "PARTIDA16"    CURRENCY,
    "PARTIDA17"    CURRENCY,
    "PARTIDA18"    CURRENCY,
    "PARTIDA19"    CURRENCY,
    "PARTIDA20"    CURRENCY,
    "PARTIDA21"    CURRENCY,
    "PARTIDA22"    CURRENCY,
    "PARTIDA23"    CURRENCY,
    "PARTIDA24"    CURRENCY,
    "PARTIDA25"    CURRENCY,
    "PARTIDA26"    CURRENCY,
    "PARTIDA27"    CURRENCY,
    "PARTIDA28"    CURRENCY,
    "PARTIDA29"    CURRENCY,
    "PARTIDA30"    CURRENCY,
    "PARTIDA31"    CURRENCY,
    "PARTIDA32"    CURRENCY,
    "PARTIDA33"    CURRENCY,
    "PARTIDA34"    INTEGER,
    "PARTIDA35"    CURRENCY,
    "PARTIDA36"    CURRENCY,
    "PARTIDA37"    CURRENCY,
    "PARTIDA38"    CURRENCY,
    "PARTIDA39"    CURRENCY,
    "DEUDA"        TEXT(1) COLLATE NOCASE,
    "APLAZAMIENTO" TEXT(1) COLLATE NOCASE,
    "COMPLEMENTARIA" TEXT(1) COLLATE NOCASE,
    "IDIOMA"       TEXT(1) COLLATE NOCASE,
    "FEC_INI"      DATE,
    "FEC_FIN"      DATE,
    "FECHA"        TEXT(10) COLLATE NOCASE,
    "HORA"         TEXT(8) COLLATE NOCASE,
    "DESTINO"      TEXT(1) COLLATE NOCASE,
    CONSTRAINT "PK_DECLARACION560" PRIMARY KEY ("NIF", "EJERCICIO", "PERIODO", "CONTADOR"),
    CONSTRAINT "FK_DECLARACION560_DECLARANTES" FOREIGN KEY ("NIF") REFERENCES "DECLARANTES" ("NIF")
        ON UPDATE CASCADE ON DELETE CASCADE
);
CREATE UNIQUE INDEX "UX_DECLARACION560_CONTADOR" ON "DECLARACION560" ("CONTADOR");
