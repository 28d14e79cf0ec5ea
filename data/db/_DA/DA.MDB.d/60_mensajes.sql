-- "MENSAJES": the texts of the writs' message boxes, by owner object and
-- number, in Castellano ("TXT_CAS") and Euskera ("TXT_EUS"). The writs'
-- message manager preloads "CON" and reads every other owner on demand. No
-- text may be Null.
--
-- The findings of the writ validation ("GRV" errors, "AVI" warnings) are
-- shown followed by ":", a line end and the description of the field they
-- are about, when they name one; so they end without a stop.
CREATE TABLE "MENSAJES" (
    "OBJETO"  TEXT(20) NOT NULL COLLATE NOCASE,
    "CODIGO"  INTEGER  NOT NULL,
    "TXT_CAS" TEXT     NOT NULL,
    "TXT_EUS" TEXT     NOT NULL,
    CONSTRAINT "PK_MENSAJES" PRIMARY KEY ("OBJETO", "CODIGO")
);

-- "CON": the library's common texts, preloaded at start-up. 3 is followed by
-- a blank and the folder a print's PDF documents were written into.
INSERT INTO "MENSAJES" ("OBJETO", "CODIGO", "TXT_CAS", "TXT_EUS") VALUES
    ('CON', 1, 'Escritos', 'Idazkiak'),
    ('CON', 2, 'Se ha producido un error inesperado.', 'Ustekabeko errore bat gertatu da.'),
    ('CON', 3, 'Los documentos PDF se han guardado en la carpeta', 'PDF dokumentuak karpeta honetan gorde dira:');

-- "CLS": refusals of the writ classes when they store a part of a writ.
INSERT INTO "MENSAJES" ("OBJETO", "CODIGO", "TXT_CAS", "TXT_EUS") VALUES
    ('CLS', 1, 'Ya existe un escrito guardado con el mismo número. No se ha grabado.',
               'Badago zenbaki bera duen idazki bat gordeta. Ez da grabatu.'),
    ('CLS', 2, 'No se ha grabado: el escrito o la persona que se quería modificar ya no está en la base de datos.',
               'Ez da grabatu: aldatu nahi zen idazkia edo pertsona ez dago jada datu-basean.');

-- "GRV": errors of the writ validation; the writ is not accepted.
INSERT INTO "MENSAJES" ("OBJETO", "CODIGO", "TXT_CAS", "TXT_EUS") VALUES
    ('GRV', 1, 'Falta un dato obligatorio', 'Derrigorrezko datu bat falta da'),
    ('GRV', 2, 'El NIF no es correcto', 'IFZ ez da zuzena'),
    ('GRV', 3, 'Los datos bancarios no son correctos', 'Banku-datuak ez dira zuzenak'),
    ('GRV', 4, 'Debe marcar un único tipo de acto recurrido',
               'Errekurritutako egintzaren mota bakar bat markatu behar duzu'),
    ('GRV', 5, 'Ha marcado una garantía: indique el importe garantizado',
               'Berme bat markatu duzu: adierazi bermatutako zenbatekoa'),
    ('GRV', 6, 'El representante no puede tener el mismo NIF que el contribuyente',
               'Ordezkariak ezin du zergadunaren IFZ bera izan');

-- "AVI": warnings of the writ validation; the user may go on.
INSERT INTO "MENSAJES" ("OBJETO", "CODIGO", "TXT_CAS", "TXT_EUS") VALUES
    ('AVI', 1, 'No ha escrito alegaciones ni documentación. ¿Desea imprimir el escrito de todos modos?',
               'Ez duzu alegaziorik ez agiririk idatzi. Idazkia inprimatu nahi duzu hala ere?');

-- "PAN": texts of the windows. 3 and 4 are the captions of the stored-writs
-- list's order button (the order it changes to); 5 to 10 the titles and
-- subtitles of the printed lists, each subtitle followed by a blank and the
-- number of writs listed.
INSERT INTO "MENSAJES" ("OBJETO", "CODIGO", "TXT_CAS", "TXT_EUS") VALUES
    ('PAN', 3, '&Ordenar por NIF', 'I&FZaren arabera'),
    ('PAN', 4, '&Ordenar por nombre', 'Ize&naren arabera'),
    ('PAN', 5, 'Contestaciones a requerimientos guardadas', 'Gordetako agindeien erantzunak'),
    ('PAN', 6, 'Escritos listados:', 'Zerrendatutako idazkiak:'),
    ('PAN', 7, 'Escritos de rectificación guardados', 'Gordetako zuzentze idazkiak'),
    ('PAN', 8, 'Escritos listados:', 'Zerrendatutako idazkiak:'),
    ('PAN', 9, 'Recursos de reposición guardados', 'Gordetako berraztertzeko errekurtsoak'),
    ('PAN', 10, 'Escritos listados:', 'Zerrendatutako idazkiak:');
