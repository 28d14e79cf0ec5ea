-- "IMPORTAR" 11 to 22: the report of a declarant import that left some
-- declarants out, and why each was left out. The report is titled 21 and
-- opens with the count of those stored (11); then it lists the others, one
-- a line, as tax id, name and reason (13 to 18), and past a screenful only
-- counts the rest (22). When the working database refused a declarant
-- outright, nothing of that import is kept and the report says so (19)
-- before naming the declarant and the database's own reason; a source
-- table with columns the working database lacks stops the import of the
-- previous year before anything is stored (20). A value too long for its
-- column (23) or a province code the list does not have (24) leaves the
-- declarant out.
INSERT INTO "MENSAJES" ("OBJETO", "CODIGO", "TXT_CAS", "TXT_EUS") VALUES
    ('IMPORTAR', 11, 'Declarantes importados:', 'Inportatutako aitortzaileak:'),
    ('IMPORTAR', 12, 'No se han importado estos declarantes:', 'Aitortzaile hauek ez dira inportatu:'),
    ('IMPORTAR', 13, 'ya existe en la base de datos de trabajo',
                     'badago laneko datu-basean'),
    ('IMPORTAR', 14, 'no tiene NIF', 'ez du IFZrik'),
    ('IMPORTAR', 15, 'no tiene nombre', 'ez du izenik'),
    ('IMPORTAR', 16, 'no se han podido leer sus datos en la base de datos de origen',
                     'ezin izan dira bere datuak jatorrizko datu-basean irakurri'),
    ('IMPORTAR', 17, 'no tiene datos de declarante en la base de datos de origen',
                     'ez du aitortzaile-daturik jatorrizko datu-basean'),
    ('IMPORTAR', 18, 'no tiene datos de persona en la base de datos de origen',
                     'ez du pertsona-daturik jatorrizko datu-basean'),
    ('IMPORTAR', 19, 'No se ha importado ningún declarante: la base de datos de trabajo no ha admitido este:',
                     'Ez da aitortzailerik inportatu: laneko datu-baseak ez du hau onartu:'),
    ('IMPORTAR', 20, 'No se ha importado ningún declarante: esta tabla de la base de datos de origen tiene columnas que la base de datos de trabajo no tiene:',
                     'Ez da aitortzailerik inportatu: jatorrizko datu-baseko taula honek laneko datu-baseak ez dituen zutabeak ditu:'),
    ('IMPORTAR', 21, 'Importación de declarantes', 'Aitortzaileen inportazioa'),
    ('IMPORTAR', 22, 'Otros declarantes no importados:', 'Inportatu ez diren beste aitortzaile batzuk:'),
    ('IMPORTAR', 23, 'tiene un dato que no cabe en la base de datos de trabajo',
                     'laneko datu-basean sartzen ez den datu bat du'),
    ('IMPORTAR', 24, 'tiene un código de provincia que no existe',
                     'existitzen ez den probintzia-kodea du');
