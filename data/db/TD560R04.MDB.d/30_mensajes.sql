-- "MENSAJES": the texts of the main program's message boxes, by owner
-- object and number, in Castellano ("TXT_CAS") and Euskera ("TXT_EUS").
-- The message manager preloads the owner "CON" and reads every other owner
-- on demand. No text may be Null: the manager refuses a row with a Null
-- text, and a preloaded owner with one fails the start-up.
--
-- A text that the program completes ("PAN" 15 and 17, "IMP" 1) is followed
-- by one blank and the value.
CREATE TABLE "MENSAJES" (
    "OBJETO"  TEXT(20) NOT NULL COLLATE NOCASE,
    "CODIGO"  INTEGER  NOT NULL,
    "TXT_CAS" TEXT     NOT NULL,
    "TXT_EUS" TEXT     NOT NULL,
    CONSTRAINT "PK_MENSAJES" PRIMARY KEY ("OBJETO", "CODIGO")
);

-- "CON": the program's common texts, preloaded at start as the global and
-- the local table.
INSERT INTO "MENSAJES" ("OBJETO", "CODIGO", "TXT_CAS", "TXT_EUS") VALUES
    ('CON', 1, 'Veltranialdea', 'Veltranialdea'),
    ('CON', 2, 'Declaración y Liquidación', 'Aitorpena eta Likidazioa'),
    ('CON', 3, 'Modelos 560 - 561', '560 - 561 ereduak'),
    ('CON', 4, 'Se ha producido un error inesperado.', 'Ustekabeko errore bat gertatu da.'),
    ('CON', 5, 'La operación se ha realizado correctamente.', 'Eragiketa behar bezala egin da.');

-- "PAN": questions and notices of the windows.
INSERT INTO "MENSAJES" ("OBJETO", "CODIGO", "TXT_CAS", "TXT_EUS") VALUES
    ('PAN', 1, '¿Desea borrar la declaración seleccionada?',
               'Hautatutako aitorpena ezabatu nahi duzu?'),
    ('PAN', 2, 'Se borrarán el declarante seleccionado y todas sus declaraciones. ¿Desea continuar?',
               'Hautatutako aitortzailea eta haren aitorpen guztiak ezabatuko dira. Jarraitu nahi duzu?'),
    ('PAN', 6, 'No se puede realizar la operación mientras otros usuarios estén utilizando el programa.',
               'Ezin da eragiketa egin beste erabiltzaile batzuk programa erabiltzen ari diren bitartean.'),
    ('PAN', 15, 'La copia de seguridad se ha guardado en',
                'Segurtasun-kopia hemen gorde da:'),
    ('PAN', 16, 'La recuperación de la copia de seguridad ha terminado.',
                'Segurtasun-kopiaren berreskurapena amaitu da.'),
    ('PAN', 17, 'No se ha podido hacer la copia de seguridad en',
                'Ezin izan da segurtasun-kopia egin hemen:'),
    ('PAN', 18, 'No se ha podido recuperar la copia de seguridad.',
                'Ezin izan da segurtasun-kopia berreskuratu.'),
    ('PAN', 19, 'Otro usuario está utilizando este declarante. Inténtelo más tarde.',
                'Beste erabiltzaile bat aitortzaile hau erabiltzen ari da. Saiatu geroago.'),
    ('PAN', 20, 'Selección de declaraciones',
                'Aitorpenen hautaketa');

-- "CLS": refusals of the declarant and return classes and questions of the
-- period window.
INSERT INTO "MENSAJES" ("OBJETO", "CODIGO", "TXT_CAS", "TXT_EUS") VALUES
    ('CLS', 2, 'Ya existe una declaración con la misma clave. No se ha grabado; vuelva a grabarla.',
               'Gako bera duen aitorpen bat badago. Ez da gorde; gorde ezazu berriro.'),
    ('CLS', 3, 'Ya existe un declarante con ese NIF.',
               'Badago IFZ hori duen aitortzaile bat.'),
    ('CLS', 5, 'El declarante es una gran empresa y debe presentar declaraciones mensuales. ¿Desea elegir un periodo trimestral de todas formas?',
               'Aitortzailea enpresa handia da eta hileko aitorpenak aurkeztu behar ditu. Hala ere hiruhileko aldi bat aukeratu nahi duzu?'),
    ('CLS', 6, 'El declarante no es una gran empresa y debe presentar declaraciones trimestrales. ¿Desea elegir un periodo mensual de todas formas?',
               'Aitortzailea ez da enpresa handia eta hiruhileko aitorpenak aurkeztu behar ditu. Hala ere hileko aldi bat aukeratu nahi duzu?');

-- "VAL": refusals of the change of tax id and of a filing selection.
INSERT INTO "MENSAJES" ("OBJETO", "CODIGO", "TXT_CAS", "TXT_EUS") VALUES
    ('VAL', 7, 'El NIF introducido no es correcto.',
               'Sartutako IFZ ez da zuzena.'),
    ('VAL', 9, 'El NIF nuevo debe ser del mismo tipo que el anterior: de persona física o de entidad.',
               'IFZ berriak aurrekoaren mota berekoa izan behar du: pertsona fisikoarena edo entitatearena.'),
    ('VAL', 10, 'No ha seleccionado ninguna declaración.',
                'Ez duzu aitorpenik hautatu.'),
    ('VAL', 11, 'No se pueden seleccionar más de 25 declaraciones para un fichero de Internet.',
                'Ezin dira 25 aitorpen baino gehiago hautatu Interneteko fitxategi baterako.'),
    ('VAL', 13, 'Todas las declaraciones de un fichero de Internet deben ser del mismo ejercicio, periodo y modelo.',
                'Interneteko fitxategi bateko aitorpen guztiek ekitaldi, aldi eta eredu berekoak izan behar dute.'),
    ('VAL', 14, 'Una declaración con recargo no se puede presentar por Internet.',
                'Errekargua duen aitorpena ezin da Internet bidez aurkeztu.'),
    ('VAL', 16, 'Hay dos declaraciones del mismo declarante. Un fichero de Internet solo puede llevar una declaración de cada declarante.',
                'Aitortzaile beraren bi aitorpen daude. Interneteko fitxategi batek aitortzaile bakoitzaren aitorpen bakarra eraman dezake.'),
    ('VAL', 18, 'Una declaración con solicitud de aplazamiento o reconocimiento de deuda no se puede presentar por Internet.',
                'Gerorapen-eskaera edo zorraren onarpena duen aitorpena ezin da Internet bidez aurkeztu.');

-- "IMPORTAR": the import of declarants from the sibling programs.
INSERT INTO "MENSAJES" ("OBJETO", "CODIGO", "TXT_CAS", "TXT_EUS") VALUES
    ('IMPORTAR', 1, 'Todos los archivos', 'Fitxategi guztiak'),
    ('IMPORTAR', 2, 'El archivo elegido no tiene el nombre esperado.',
                    'Aukeratutako fitxategiak ez du espero zen izena.'),
    ('IMPORTAR', 3, 'El archivo elegido no existe.',
                    'Aukeratutako fitxategia ez dago.'),
    ('IMPORTAR', 4, 'Buscar la base de datos del programa del modelo 590',
                    'Bilatu 590 ereduaren programaren datu-basea'),
    ('IMPORTAR', 5, 'Buscar la base de datos del programa del IVA (KPA)',
                    'Bilatu BEZaren programaren (KPA) datu-basea'),
    ('IMPORTAR', 6, 'Indique dónde está el archivo TD590W04.MDB del programa del modelo 590.',
                    'Adierazi non dagoen 590 ereduaren programaren TD590W04.MDB fitxategia.'),
    ('IMPORTAR', 7, 'Indique dónde está el archivo TDKPAW04.MDB del programa del IVA.',
                    'Adierazi non dagoen BEZaren programaren TDKPAW04.MDB fitxategia.'),
    ('IMPORTAR', 8, 'Los declarantes del programa del IVA se han importado correctamente.',
                    'BEZaren programaren aitortzaileak behar bezala inportatu dira.'),
    ('IMPORTAR', 9, 'Los declarantes del programa del modelo 590 se han importado correctamente.',
                    '590 ereduaren programaren aitortzaileak behar bezala inportatu dira.'),
    ('IMPORTAR', 10, 'Bases de datos', 'Datu-baseak');

-- "IMP": the data file of a filing run; 1 opens the bank footer, followed
-- by the account.
INSERT INTO "MENSAJES" ("OBJETO", "CODIGO", "TXT_CAS", "TXT_EUS") VALUES
    ('IMP', 1, 'Cuenta de domiciliación:', 'Helbideratze-kontua:');
