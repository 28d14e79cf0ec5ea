-- The network database "QX56004_RED.MDB": the record locks that running
-- copies of the program share. The empty file ships in the main folder;
-- a network installation copies it to the shared work folder.
--
-- One row per lock. The primary key over ("OBJETO", "VALOR") is what makes
-- locking atomic: a second insert of the same lock is refused (3022).
-- Callers store both upper-cased and trimmed; NOCASE keeps the key
-- case-blind all the same.
CREATE TABLE "BLOQUEOS" (
    "OBJETO"  TEXT(50) NOT NULL COLLATE NOCASE,
    "VALOR"   TEXT(50) NOT NULL COLLATE NOCASE,
    "USUARIO" TEXT(20) NOT NULL COLLATE NOCASE,
    CONSTRAINT "PK_BLOQUEOS" PRIMARY KEY ("OBJETO", "VALOR")
);
-- Rows of one user are deleted together when it connects or ends.
CREATE INDEX "IX_BLOQUEOS_USUARIO" ON "BLOQUEOS" ("USUARIO");
