-- Saved queries of the working database (views).
--
-- "LST03": the list query of the filing manager's selection window, one row
-- per stored return with its declarant. The filing host reads "NIF",
-- "NOMBRE", "EJERCICIO", "PERIODO", "CONTADOR", "MODELO", "PARTIDA37",
-- "PARTIDA39", "ENTIDAD", "SUCURSAL", "DC" and "CUENTA" from its rows by
-- these names. "PARTIDA37" and "PARTIDA39" stay plain numbers ("." as the
-- decimal point, 0 for an empty box), because the host only tests them
-- against zero and reads them both as plain and as screen numbers;
-- "IMPORTE" is the same amount again for the list, which formats it.
--
-- The period texts repeat those of "LISTA_PERIODOS" of the reference
-- database, which a view of this file cannot read; the data check compares
-- the two.
CREATE VIEW "LST03" AS
SELECT
    D."NIF"       AS "NIF",
    P."NOMBRE"    AS "NOMBRE",
    D."EJERCICIO" AS "EJERCICIO",
    D."PERIODO"   AS "PERIODO",
    CASE D."PERIODO"
        WHEN '01M' THEN 'Enero'      WHEN '02M' THEN 'Febrero'   WHEN '03M' THEN 'Marzo'
        WHEN '04M' THEN 'Abril'      WHEN '05M' THEN 'Mayo'      WHEN '06M' THEN 'Junio'
        WHEN '07M' THEN 'Julio'      WHEN '08M' THEN 'Agosto'    WHEN '09M' THEN 'Septiembre'
        WHEN '10M' THEN 'Octubre'    WHEN '11M' THEN 'Noviembre' WHEN '12M' THEN 'Diciembre'
        WHEN '1T'  THEN '1er trimestre' WHEN '2T' THEN '2º trimestre'
        WHEN '3T'  THEN '3er trimestre' WHEN '4T' THEN '4º trimestre'
        ELSE D."PERIODO"
    END AS "DES_PERIODO_CAS",
    CASE D."PERIODO"
        WHEN '01M' THEN 'Urtarrila'  WHEN '02M' THEN 'Otsaila'   WHEN '03M' THEN 'Martxoa'
        WHEN '04M' THEN 'Apirila'    WHEN '05M' THEN 'Maiatza'   WHEN '06M' THEN 'Ekaina'
        WHEN '07M' THEN 'Uztaila'    WHEN '08M' THEN 'Abuztua'   WHEN '09M' THEN 'Iraila'
        WHEN '10M' THEN 'Urria'      WHEN '11M' THEN 'Azaroa'    WHEN '12M' THEN 'Abendua'
        WHEN '1T'  THEN '1. hiruhilekoa' WHEN '2T' THEN '2. hiruhilekoa'
        WHEN '3T'  THEN '3. hiruhilekoa' WHEN '4T' THEN '4. hiruhilekoa'
        ELSE D."PERIODO"
    END AS "DES_PERIODO_EUS",
    D."MODELO"    AS "MODELO",
    D."CONTADOR"  AS "CONTADOR",
    COALESCE(D."PARTIDA37", 0) AS "PARTIDA37",
    COALESCE(D."PARTIDA39", 0) AS "PARTIDA39",
    COALESCE(D."PARTIDA39", 0) AS "IMPORTE",
    R."ENTIDAD"   AS "ENTIDAD",
    R."SUCURSAL"  AS "SUCURSAL",
    R."DC"        AS "DC",
    R."CUENTA"    AS "CUENTA",
    CASE
        WHEN COALESCE(D."PARTIDA39", 0) <= 0 THEN ''
        WHEN TRIM(COALESCE(R."ENTIDAD", '')) <> '' THEN 'Domiciliación'
        ELSE 'Carta de pago'
    END AS "FORMA_PAGO_CAS",
    CASE
        WHEN COALESCE(D."PARTIDA39", 0) <= 0 THEN ''
        WHEN TRIM(COALESCE(R."ENTIDAD", '')) <> '' THEN 'Helbideratzea'
        ELSE 'Ordainketa-gutuna'
    END AS "FORMA_PAGO_EUS",
    D."FECHA"     AS "FECHA",
    D."HORA"      AS "HORA",
    D."DESTINO"   AS "DESTINO",
    COALESCE(D."COMPLEMENTARIA", 'N') AS "COMPLEMENTARIA",
    CASE WHEN D."COMPLEMENTARIA" = 'S' THEN 'Sí' ELSE '' END AS "COMPLEMENTARIA_CAS",
    CASE WHEN D."COMPLEMENTARIA" = 'S' THEN 'Bai' ELSE '' END AS "COMPLEMENTARIA_EUS"
FROM "DECLARACION560" D
JOIN "DECLARANTES" R ON R."NIF" = D."NIF"
JOIN "PERSONAS" P ON P."NIF" = D."NIF";

-- "LST01": the declarant list (connection "LISTA_DECLARANTES", item
-- "LST01_ITEM"). A connection's columns are read in name order, and that
-- order is the order of the list's columns and of the item's properties, so
-- each name carries its position: the tax id first (the list reselects by
-- it), the name second (the list is ordered by "C020_NOMBRE").
--
-- The list reads it with SELECT DISTINCT. Over one table whose key is among
-- the columns the engine knows every row is already distinct and skips the
-- temporary index a join would need to prove it, an index that outgrew the
-- page cache of a large office's list; hence the declarant row is asked for
-- with EXISTS rather than joined. The persons are still read in their own
-- order, so rows with the same name keep the order a join gave them.
CREATE VIEW "LST01" AS
SELECT
    P."NIF"       AS "C010_NIF",
    P."NOMBRE"    AS "C020_NOMBRE",
    P."MUNICIPIO" AS "C030_MUNICIPIO",
    P."PROVINCIA" AS "C040_PROVINCIA"
FROM "PERSONAS" P
WHERE EXISTS (SELECT 1 FROM "DECLARANTES" D WHERE D."NIF" = P."NIF");

-- "LST02": the returns of one declarant (connection "LISTA_DECLARACIONES",
-- item "LST02_ITEM"), filtered by "D02_NIF" and ordered by "CONTADOR". The
-- counter must come first (the list reselects by column 1) and keep its own
-- name (the list orders by it); the other names sort after it and carry
-- their position as in "LST01". A complementary return's period says so,
-- so that it reads apart from the first return of its period.
CREATE VIEW "LST02" AS
SELECT
    L."CONTADOR"        AS "CONTADOR",
    L."NIF"             AS "D02_NIF",
    L."PERIODO"         AS "D03_PERIODO",
    L."EJERCICIO"       AS "D04_EJERCICIO",
    L."DES_PERIODO_CAS" || CASE WHEN L."COMPLEMENTARIA" = 'S' THEN ' (compl.)' ELSE '' END
                        AS "D05_DES_PERIODO_CAS",
    L."DES_PERIODO_EUS" || CASE WHEN L."COMPLEMENTARIA" = 'S' THEN ' (osag.)' ELSE '' END
                        AS "D06_DES_PERIODO_EUS",
    L."MODELO"          AS "D07_MODELO",
    L."DESTINO"         AS "D08_DESTINO",
    L."PARTIDA39"       AS "D09_PARTIDA39",
    L."FECHA"           AS "D10_FECHA"
FROM "LST03" L;

-- "RESUMEN_DECLARANTES": the restore preview's list, one row per declarant
-- of a backup with the number of its returns. Its columns are described by
-- "COPIASEGURIDAD_CAMPOS" of the reference database, in this order. The
-- returns are counted per declarant through their key's index: grouping the
-- joined rows would compare every return's name in the Spanish collation.
CREATE VIEW "RESUMEN_DECLARANTES" AS
SELECT
    P."NIF"    AS "NIF",
    P."NOMBRE" AS "NOMBRE",
    (SELECT COUNT(*) FROM "DECLARACION560" R WHERE R."NIF" = P."NIF") AS "DECLARACIONES"
FROM "PERSONAS" P
JOIN "DECLARANTES" D ON D."NIF" = P."NIF"
ORDER BY P."NOMBRE" COLLATE ESNOCASE, P."NIF";

-- "RESUMEN_PRESENTADOR": the presenter line of the restore preview (its
-- first two fields). This edition keeps no presenter data, so the query
-- has its two fields and no row; the main program's restore does not ask
-- for it.
CREATE VIEW "RESUMEN_PRESENTADOR" AS
SELECT "NIF", "NOMBRE" FROM "PERSONAS" WHERE 0;
