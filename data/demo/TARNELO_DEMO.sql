-- Demo database of a hardware and home-improvement retailer: the tables and views that the
-- interface wizard and its lookups read or write, with reference rows. Plain SQL Server, UTF-8:
-- run it in an empty database (sqlcmd -f 65001 -d TARNELO_DEMO -i TARNELO_DEMO.sql), then the
-- generated rows (TARNELO_DEMO_filas.sql, which generar_filas_demo writes into the build tree).
-- crear_base_demo runs both on the embedded engine.
--
-- Codes are text. Families, accounts, cost centres and storage positions are coded
-- hierarchies: a child's code is its parent's code followed by its own segment.

-- Settings -------------------------------------------------------------------------------------

CREATE TABLE TA_CONFIGURACION (
  CLAVE varchar(60) NOT NULL,
  VALOR varchar(255) NULL,
  ValorAux varchar(255) NOT NULL DEFAULT (''),
  Grupo varchar(50) NULL,
  PoliticaNegocio bit NOT NULL DEFAULT (0),
  Descripcion varchar(255) NULL,
  CONSTRAINT PK_TA_CONFIGURACION PRIMARY KEY (CLAVE)
)
GO

INSERT INTO TA_CONFIGURACION (CLAVE, VALOR, ValorAux, Grupo, PoliticaNegocio, Descripcion) VALUES
('EMPRESA', 'Ferretería La Escuadra S.A.', '30-71234567-4', 'General', 0, 'Razón social de la empresa'),
('THEME', '1', '', 'General', 0, 'Estilo visual de las ventanas'),
('PERIODO', '2025', '', 'General', 0, 'Ejercicio en curso'),
('UTILIZARFECHADIA', 'SI', '', 'General', 0, 'Propone la fecha del día en los comprobantes'),
('Top_Default', '1000', '', 'Consultas', 0, 'Filas por defecto de las consultas'),
('TopConsArt', '500', '', 'Consultas', 0, 'Filas de las consultas de artículos'),
('UsaConsultaLike', 'SI', '', 'Consultas', 0, 'Búsqueda por partes de palabras'),
('EXIGECLAVECONSULTALIKEARTICULOS', 'NO', '', 'Consultas', 0, 'Pide clave para buscar artículos por partes'),
('MostrarStockenConsultas', 'SI', '', 'Consultas', 0, 'Colorea los artículos según su stock'),
('Stk_Nivel1', '32768', '', 'Colores', 0, 'Con stock y sin punto de pedido (verde)'),
('Stk_Nivel2', '16711680', '', 'Colores', 0, 'Stock sobre el punto de pedido (azul)'),
('Stk_Nivel3', '255', '', 'Colores', 0, 'Stock bajo el punto de pedido (rojo)'),
('Stk_Nivel4', '8421504', '', 'Colores', 0, 'Sin stock (gris)'),
('CFondo', '16777215', '', 'Colores', 0, 'Color de fondo de las ventanas'),
('CLetra', '0', '', 'Colores', 0, 'Color de letra de las ventanas'),
('TituloClientes', 'Clientes', '', 'Ventas', 0, 'Título de los clientes'),
('TituloProveedores', 'Proveedores', '', 'Compras', 0, 'Título de los proveedores'),
('NOM_PCLASE1', 'Mostrador', '', 'Ventas', 0, 'Nombre de la lista de precios 1'),
('NOM_PCLASE2', 'Gremio', '', 'Ventas', 0, 'Nombre de la lista de precios 2'),
('NOM_PCLASE3', 'Mayorista', '', 'Ventas', 0, 'Nombre de la lista de precios 3'),
('NOM_PCLASE4', 'Empresas', '', 'Ventas', 0, 'Nombre de la lista de precios 4'),
('NOM_PCLASE5', 'Tienda Web', '', 'Ventas', 0, 'Nombre de la lista de precios 5'),
('NOM_PCLASE6', 'Empleados', '', 'Ventas', 0, 'Nombre de la lista de precios 6'),
('NOM_PCLASE7', 'Licitaciones', '', 'Ventas', 0, 'Nombre de la lista de precios 7'),
('NOM_PCLASE8', 'Ofertas', '', 'Ventas', 0, 'Nombre de la lista de precios 8'),
('CantidadDecimales', '2', '', 'Ventas', 0, 'Decimales de cantidades y precios'),
('CantidadDecimalesVentas', '2', '', 'Ventas', 0, 'Decimales en los programas de ventas'),
('UsaMultilesMonedas', 'NO', '', 'Ventas', 0, 'Comprobantes en varias monedas'),
('UsaFacturaProforma', 'SI', '', 'Ventas', 1, 'Habilita las facturas proforma'),
('RazonSocialPorUneg', 'NO', '', 'Ventas', 0, 'Razón social propia de cada unidad de negocio'),
('VALIDACODIGOBARRA', 'SI', '', 'Ventas', 0, 'Controla el dígito de los códigos de barra'),
('V_ModificaCPrecio', 'SI', '', 'Ventas', 1, 'Ventas puede cambiar precios'),
('C_ModificaCPrecio', 'NO', '', 'Compras', 1, 'Compras puede cambiar precios'),
('MaxDto', '15', '', 'Ventas', 1, 'Descuento máximo en facturas (%)'),
('MaxDtoProforma', '10', '', 'Ventas', 1, 'Descuento máximo en proformas (%)'),
('PideClave_StockNeg', 'SI', '', 'Seguridad', 1, 'Pide clave para vender sin stock'),
('PideClave_MarkUpBase', 'NO', '', 'Seguridad', 1, 'Pide clave para vender bajo el margen base'),
('PideClave_LimiteCredito', 'SI', '', 'Seguridad', 1, 'Pide clave al superar el límite de crédito'),
('SS_CONFIDENCIALIDAD', 'SI', '', 'Seguridad', 1, 'Los usuarios no administradores ven los sinónimos'),
('SS_BloqueoActivo', 'NO', '', 'Seguridad', 0, 'Bloqueo de registros en uso'),
('USACCOSTO', 'SI', '', 'Contabilidad', 0, 'Imputa los asientos a centros de costo'),
('CuentaCtroDist', '510102', '', 'Contabilidad', 0, 'Cuenta de distribución de centros de costo'),
('USA_STK_STOCK_UDKG', 'NO', '', 'Stock', 0, 'Stock en unidades y kilos'),
('UNIDADDEMEDIDA_M3', 'M3', '', 'Stock', 0, 'Unidad de medida de volumen'),
('UNIDADDEMEDIDA_BL', 'BL', '', 'Stock', 0, 'Unidad de medida de bolsas'),
('UNIDADDEMEDIDA_KG', 'KG', '', 'Stock', 0, 'Unidad de medida de peso'),
('AsignacionAutomaticaDeLoteING', 'NO', '', 'Stock', 0, 'Asigna lotes en los ingresos'),
('AsignacionAutomaticaDeLoteINGOP', 'NO', '', 'Stock', 0, 'Asigna lotes en las órdenes de producción'),
('ModuloOrdenDeTrabajo', 'SI', '', 'Servicios', 0, 'Órdenes de trabajo del taller'),
('MADERERA', 'NO', '', 'Maderera', 0, 'Medidas de maderera'),
('MAD_TIRAS', 'TIR', '', 'Maderera', 0, 'Unidad de tiras'),
('MAD_P2', 'P2', '', 'Maderera', 0, 'Unidad de pies cuadrados'),
('MAD_ML', 'ML', '', 'Maderera', 0, 'Unidad de metros lineales'),
('MAD_M2', 'M2', '', 'Maderera', 0, 'Unidad de metros cuadrados'),
('MAD_HOJAS', 'HOJ', '', 'Maderera', 0, 'Unidad de hojas'),
('MAD_ML_P2', '0.3048', '', 'Maderera', 0, 'Pies cuadrados por metro lineal'),
('MAD_M2_P2', '10.7639', '', 'Maderera', 0, 'Pies cuadrados por metro cuadrado'),
('MAD_ML_M2', '1', '', 'Maderera', 0, 'Metros cuadrados por metro lineal'),
('CONDIVAEMPRESA', '1', '', 'Impuestos', 0, 'Condición de IVA de la empresa (1 Responsable Inscripto)'),
('CONDIVA', '1', '', 'Impuestos', 0, 'Condición de IVA por defecto'),
('PERCEPCIONIIBB', '3', '', 'Impuestos', 0, 'Alícuota de percepción de Ingresos Brutos (%)')
GO

-- Users, menu and entries ----------------------------------------------------------------------

CREATE TABLE TA_USUARIOS (
  Nombre varchar(30) NOT NULL,
  NombreCompleto varchar(60) NULL,
  Administrador smallint NOT NULL DEFAULT (0),
  UNegocio varchar(4) NULL,
  verproforma bit NOT NULL DEFAULT (0),
  Activo bit NOT NULL DEFAULT (1),
  Email varchar(80) NULL,
  FechaAlta datetime NULL,
  CONSTRAINT PK_TA_USUARIOS PRIMARY KEY (Nombre)
)
GO

INSERT INTO TA_USUARIOS (Nombre, NombreCompleto, Administrador, UNegocio, verproforma, Activo, Email, FechaAlta) VALUES
('LfuoOec', 'Usuario del sistema', 1, '   1', 1, 1, NULL, '2018-01-02T00:00:00'),
('SUPERVISOR', 'Supervisor general', 1, '   1', 1, 1, 'supervisor@laescuadra.com.ar', '2018-01-02T00:00:00'),
('AFERNANDEZ', 'Ana Fernández (contaduría)', 1, '   1', 1, 1, 'afernandez@laescuadra.com.ar', '2019-03-01T00:00:00'),
('MGONZALEZ', 'María González (caja)', 0, '   1', 0, 1, 'mgonzalez@laescuadra.com.ar', '2020-07-15T00:00:00'),
('JPEREZ', 'Jorge Pérez (ventas)', 0, '   1', 1, 1, 'jperez@laescuadra.com.ar', '2021-02-01T00:00:00'),
('LRODRIGUEZ', 'Luis Rodríguez (depósito)', 0, '   2', 0, 1, 'lrodriguez@laescuadra.com.ar', '2021-09-06T00:00:00'),
('CSANCHEZ', 'Carla Sánchez (sucursal sur)', 0, '   3', 1, 1, 'csanchez@laescuadra.com.ar', '2023-04-10T00:00:00'),
('PASANTE', 'Pasante de sistemas', 0, '', 0, 0, NULL, '2024-11-04T00:00:00')
GO

CREATE TABLE TA_MENU (
  Clave varchar(20) NOT NULL,
  Nombre varchar(60) NOT NULL,
  Proceso varchar(60) NULL,
  Padre varchar(20) NULL,
  Orden smallint NOT NULL DEFAULT (0),
  CONSTRAINT PK_TA_MENU PRIMARY KEY (Clave)
)
GO

INSERT INTO TA_MENU (Clave, Nombre, Proceso, Padre, Orden) VALUES
('00', 'Menu Principal', 'KR420MX', NULL, 0),
('01', 'Ventas', NULL, '00', 1),
('0101', 'Facturación', 'V_MV_CPTE', '01', 1),
('0102', 'Maestro de Clientes', 'V_MA_CLIENTES', '01', 2),
('0103', 'Vendedores', 'V_TA_VENDEDORES', '01', 3),
('0104', 'Libro IVA Ventas', 'LIBROIVAVENTAS', '01', 4),
('02', 'Compras', NULL, '00', 2),
('0201', 'Comprobantes de Compra', 'C_MV_CPTE', '02', 1),
('0202', 'Maestro de Proveedores', 'V_MA_CLIENTES', '02', 2),
('0203', 'Libro IVA Compras', 'LIBROIVACOMPRAS', '02', 3),
('03', 'Stock', NULL, '00', 3),
('0301', 'Maestro de Artículos', 'V_MA_ARTICULOS', '03', 1),
('0302', 'Movimientos de Stock', 'V_MV_STOCK', '03', 2),
('0303', 'Toma de Inventario', 'MV_INVENTARIOS', '03', 3),
('0304', 'Faltantes de Stock', 'V_MV_FALTANTES', '03', 4),
('04', 'Contabilidad', NULL, '00', 4),
('0401', 'Plan de Cuentas', 'MA_CUENTAS', '04', 1),
('0402', 'Asientos', 'MV_ASIENTOS', '04', 2),
('05', 'Servicios', NULL, '00', 5),
('0501', 'Técnicos', 'V_TA_Tecnicos', '05', 1),
('0502', 'Mantenimientos', 'V_MA_MANTENIMIENTOS', '05', 2),
('09', 'Sistema', NULL, '00', 9),
('0901', 'Tablas Generales', 'V_TA_TABLAS', '09', 1),
('0902', 'Asistente de Interfaces', 'asistente_interfaces', '09', 2),
('0903', 'Usuarios y Permisos', 'TA_USUARIOS', '09', 3)
GO

CREATE TABLE TA_TAREAS (
  USUARIO varchar(30) NOT NULL,
  TAREA varchar(20) NOT NULL,
  CONSTRAINT PK_TA_TAREAS PRIMARY KEY (USUARIO, TAREA)
)
GO

INSERT INTO TA_TAREAS (USUARIO, TAREA) VALUES
('LfuoOec', '00'), ('LfuoOec', '0901'), ('LfuoOec', '0902'), ('LfuoOec', '0903'),
('SUPERVISOR', '00'), ('SUPERVISOR', '0101'), ('SUPERVISOR', '0102'), ('SUPERVISOR', '0103'),
('SUPERVISOR', '0104'), ('SUPERVISOR', '0201'), ('SUPERVISOR', '0202'), ('SUPERVISOR', '0203'),
('SUPERVISOR', '0301'), ('SUPERVISOR', '0302'), ('SUPERVISOR', '0303'), ('SUPERVISOR', '0304'),
('SUPERVISOR', '0401'), ('SUPERVISOR', '0402'), ('SUPERVISOR', '0501'), ('SUPERVISOR', '0502'),
('SUPERVISOR', '0901'), ('SUPERVISOR', '0902'), ('SUPERVISOR', '0903'),
('AFERNANDEZ', '00'), ('AFERNANDEZ', '0104'), ('AFERNANDEZ', '0203'), ('AFERNANDEZ', '0401'),
('AFERNANDEZ', '0402'), ('AFERNANDEZ', '0902'),
('MGONZALEZ', '00'), ('MGONZALEZ', '0101'), ('MGONZALEZ', '0102'),
('JPEREZ', '00'), ('JPEREZ', '0101'), ('JPEREZ', '0102'), ('JPEREZ', '0301'), ('JPEREZ', '0304'),
('LRODRIGUEZ', '00'), ('LRODRIGUEZ', '0301'), ('LRODRIGUEZ', '0302'), ('LRODRIGUEZ', '0303'),
('LRODRIGUEZ', '0304'), ('LRODRIGUEZ', '0902'),
('CSANCHEZ', '00'), ('CSANCHEZ', '0101'), ('CSANCHEZ', '0102'), ('CSANCHEZ', '0301')
GO

-- One row per start of a program of the suite; Ingreso as the programs write it (dd/mm/yy hh:mm).
CREATE TABLE Control_Acceso (
  ID int IDENTITY(1,1) NOT NULL PRIMARY KEY,
  Maquina varchar(100) NULL,
  Usuario varchar(50) NULL,
  Formulario varchar(100) NULL,
  Tarea varchar(100) NULL,
  Ingreso varchar(20) NULL,
  NombreUsuario varchar(50) NULL
)
GO

INSERT INTO Control_Acceso (Maquina, Usuario, Formulario, Tarea, Ingreso, NombreUsuario) VALUES
('CAJA01', 'MGONZALEZ', 'V_MV_CPTE', 'FACTURACIÓN', '02/06/25 08:31', 'MGONZALEZ'),
('MOSTRADOR02', 'JPEREZ', 'V_MA_ARTICULOS', 'MAESTRO DE ARTÍCULOS', '02/06/25 08:47', 'JPEREZ'),
('ADMIN01', 'AFERNANDEZ', 'MV_ASIENTOS', 'ASIENTOS', '02/06/25 09:05', 'AFERNANDEZ'),
('DEPOSITO01', 'LRODRIGUEZ', 'V_MV_STOCK', 'MOVIMIENTOS DE STOCK', '02/06/25 09:12', 'LRODRIGUEZ'),
('ADMIN01', 'SUPERVISOR', 'KR420MX', 'MENU PRINCIPAL', '02/06/25 10:40', 'SUPERVISOR'),
('ADMIN01', 'SUPERVISOR', 'ASISTENTE_INTERFACES', 'ASISTENTE DE INTERFACES', '02/06/25 10:42', 'SUPERVISOR'),
('CAJA03', 'CSANCHEZ', 'V_MV_CPTE', 'FACTURACIÓN', '03/06/25 08:29', 'CSANCHEZ')
GO

-- Failed statement batches, kept by the programs that ran them.
CREATE TABLE AUX_ERR (
  ID int IDENTITY(1,1) NOT NULL PRIMARY KEY,
  Proceso varchar(100) NULL,
  Fecha varchar(20) NULL,
  Error int NULL,
  Descripcion varchar(250) NULL,
  Sql varchar(max) NULL,
  PC varchar(100) NULL,
  Usuario varchar(50) NULL
)
GO

INSERT INTO AUX_ERR (Proceso, Fecha, Error, Descripcion, Sql, PC, Usuario) VALUES
('V_MA_CLIENTES', '28/05/25 16:02', 2627, 'Violation of PRIMARY KEY constraint ''PK_V_MA_CLIENTES''. Cannot insert duplicate key in object ''dbo.V_MA_CLIENTES''.', 'BEGIN TRANSACTION INSERT INTO V_MA_CLIENTES (CODIGO,RAZON_SOCIAL) VALUES (''10001'',''PRUEBA'')', 'MOSTRADOR02', 'JPEREZ')
GO

-- Articles, families and stock -----------------------------------------------------------------

-- Coded hierarchy, two digits a level: 01, 0101, 010101, 01010101. Articles hang on the fourth
-- level. Reserved families are hidden from users without confidentiality rights.
CREATE TABLE V_TA_FAMILIAS (
  IdFamilia varchar(10) NOT NULL,
  Descripcion varchar(60) NOT NULL,
  MargenSugerido decimal(5,2) NOT NULL DEFAULT (0),
  Reservada bit NOT NULL DEFAULT (0),
  CONSTRAINT PK_V_TA_FAMILIAS PRIMARY KEY (IdFamilia)
)
GO

CREATE TABLE V_TA_Rubros (
  IdRubro varchar(4) NOT NULL,
  Descripcion varchar(60) NOT NULL,
  Comision decimal(5,2) NOT NULL DEFAULT (0),
  CONSTRAINT PK_V_TA_Rubros PRIMARY KEY (IdRubro)
)
GO

INSERT INTO V_TA_Rubros (IdRubro, Descripcion, Comision) VALUES
('0001', 'BULONERÍA Y FIJACIONES', 3.00),
('0002', 'HERRAMIENTAS', 2.50),
('0003', 'MATERIALES ELÉCTRICOS', 2.00),
('0004', 'SANITARIOS Y PLOMERÍA', 2.00),
('0005', 'PINTURERÍA', 2.50),
('0006', 'MATERIALES DE CONSTRUCCIÓN', 1.00),
('0007', 'JARDÍN', 3.00),
('0008', 'SEGURIDAD INDUSTRIAL', 2.00),
('0009', 'USO INTERNO', 0.00)
GO

CREATE TABLE V_TA_TipoArticulo (
  IdTipoArticulo varchar(2) NOT NULL,
  Descripcion varchar(60) NOT NULL,
  MueveStock bit NOT NULL DEFAULT (1),
  CONSTRAINT PK_V_TA_TipoArticulo PRIMARY KEY (IdTipoArticulo)
)
GO

INSERT INTO V_TA_TipoArticulo (IdTipoArticulo, Descripcion, MueveStock) VALUES
('MR', 'Mercadería de reventa', 1),
('FR', 'Mercadería fraccionada', 1),
('KT', 'Kit o combo', 1),
('SV', 'Servicio', 0),
('IN', 'Insumo de uso interno', 1)
GO

CREATE TABLE V_TA_Unidad (
  IdUnidad varchar(5) NOT NULL,
  Descripcion varchar(40) NOT NULL,
  Decimales smallint NOT NULL DEFAULT (0),
  CONSTRAINT PK_V_TA_Unidad PRIMARY KEY (IdUnidad)
)
GO

INSERT INTO V_TA_Unidad (IdUnidad, Descripcion, Decimales) VALUES
('UN', 'Unidad', 0),
('PAR', 'Par', 0),
('JGO', 'Juego', 0),
('CJ', 'Caja', 0),
('BL', 'Bolsa', 0),
('ROL', 'Rollo', 0),
('KG', 'Kilogramo', 3),
('MT', 'Metro', 2),
('M2', 'Metro cuadrado', 2),
('M3', 'Metro cúbico', 2),
('LT', 'Litro', 2)
GO

-- The article master. PRECIO1 to PRECIO8 follow the price lists of V_MA_Precios; PUNTOPEDIDO
-- is the reorder point across all deposits.
CREATE TABLE V_MA_ARTICULOS (
  ID int IDENTITY(1,1) NOT NULL PRIMARY KEY,
  IdArticulo varchar(25) NOT NULL,
  Descripcion varchar(100) NOT NULL,
  IdFamilia varchar(10) NOT NULL,
  IdRubro varchar(4) NULL,
  IdTipoArticulo varchar(2) NOT NULL DEFAULT ('MR'),
  IdUnidad varchar(5) NOT NULL DEFAULT ('UN'),
  Marca varchar(30) NULL,
  CodigoBarra varchar(20) NULL,
  CodigoProveedor varchar(10) NULL,
  Costo money NOT NULL DEFAULT (0),
  PRECIO1 money NOT NULL DEFAULT (0),
  PRECIO2 money NOT NULL DEFAULT (0),
  PRECIO3 money NOT NULL DEFAULT (0),
  PRECIO4 money NOT NULL DEFAULT (0),
  PRECIO5 money NOT NULL DEFAULT (0),
  PRECIO6 money NOT NULL DEFAULT (0),
  PRECIO7 money NOT NULL DEFAULT (0),
  PRECIO8 money NOT NULL DEFAULT (0),
  AlicuotaIVA decimal(5,2) NOT NULL DEFAULT (21),
  PUNTOPEDIDO decimal(18,2) NOT NULL DEFAULT (0),
  SUSPENDIDO bit NOT NULL DEFAULT (0),
  FECHAHORA_GRABACION datetime NULL,
  FECHAHORA_MODIFICACION datetime NULL,
  CONSTRAINT UQ_V_MA_ARTICULOS UNIQUE (IdArticulo)
)
GO

CREATE TABLE V_MA_Precios (
  IdLista smallint NOT NULL,
  Descripcion varchar(40) NOT NULL,
  MargenSobreCosto decimal(6,2) NOT NULL,
  IncluyeIVA bit NOT NULL DEFAULT (1),
  Moneda varchar(3) NOT NULL DEFAULT ('ARS'),
  VigenciaDesde datetime NULL,
  CONSTRAINT PK_V_MA_Precios PRIMARY KEY (IdLista)
)
GO

INSERT INTO V_MA_Precios (IdLista, Descripcion, MargenSobreCosto, IncluyeIVA, Moneda, VigenciaDesde) VALUES
(1, 'Mostrador', 65.00, 1, 'ARS', '2025-05-01T00:00:00'),
(2, 'Gremio', 45.00, 1, 'ARS', '2025-05-01T00:00:00'),
(3, 'Mayorista', 30.00, 0, 'ARS', '2025-05-01T00:00:00'),
(4, 'Empresas', 40.00, 0, 'ARS', '2025-05-01T00:00:00'),
(5, 'Tienda Web', 55.00, 1, 'ARS', '2025-05-01T00:00:00'),
(6, 'Empleados', 20.00, 1, 'ARS', '2025-05-01T00:00:00'),
(7, 'Licitaciones', 35.00, 0, 'ARS', '2025-05-01T00:00:00'),
(8, 'Ofertas', 50.00, 1, 'ARS', '2025-05-01T00:00:00')
GO

CREATE TABLE V_TA_UnidadNegocio (
  Codigo varchar(4) NOT NULL,
  Descripcion varchar(60) NOT NULL,
  Domicilio varchar(100) NULL,
  PuntoVenta smallint NOT NULL,
  CONSTRAINT PK_V_TA_UnidadNegocio PRIMARY KEY (Codigo)
)
GO

INSERT INTO V_TA_UnidadNegocio (Codigo, Descripcion, Domicilio, PuntoVenta) VALUES
('   1', 'CASA CENTRAL', 'Av. Hipólito Yrigoyen 4520, Lanús', 1),
('   2', 'SUCURSAL NORTE', 'Av. Maipú 2315, Vicente López', 2),
('   3', 'SUCURSAL SUR', 'Calle 12 N° 1480, La Plata', 3)
GO

CREATE TABLE V_TA_DEPOSITO (
  IdDeposito varchar(4) NOT NULL,
  Descripcion varchar(60) NOT NULL,
  UnidadNegocio varchar(4) NOT NULL,
  Domicilio varchar(100) NULL,
  Reservado bit NOT NULL DEFAULT (0),
  CONSTRAINT PK_V_TA_DEPOSITO PRIMARY KEY (IdDeposito)
)
GO

INSERT INTO V_TA_DEPOSITO (IdDeposito, Descripcion, UnidadNegocio, Domicilio, Reservado) VALUES
('0001', 'DEPÓSITO CENTRAL', '   1', 'Av. Hipólito Yrigoyen 4520, Lanús', 0),
('0002', 'DEPÓSITO SUCURSAL NORTE', '   2', 'Av. Maipú 2315, Vicente López', 0),
('0003', 'DEPÓSITO SUCURSAL SUR', '   3', 'Calle 12 N° 1480, La Plata', 0),
('0009', 'MERCADERÍA EN CUSTODIA (GERENCIA)', '   1', 'Av. Hipólito Yrigoyen 4520, Lanús', 1)
GO

-- Stock balance of each article in each deposit.
CREATE TABLE Stk_Ma_Articulos (
  ID int IDENTITY(1,1) NOT NULL PRIMARY KEY,
  IdArticulo varchar(25) NOT NULL,
  IdDeposito varchar(4) NOT NULL,
  Stock decimal(18,2) NOT NULL DEFAULT (0),
  StockComprometido decimal(18,2) NOT NULL DEFAULT (0),
  PUNTOPEDIDO decimal(18,2) NOT NULL DEFAULT (0),
  IdPosicion varchar(10) NULL,
  FechaUltimoMovimiento datetime NULL,
  CONSTRAINT UQ_Stk_Ma_Articulos UNIQUE (IdArticulo, IdDeposito)
)
GO

-- Storage positions: aisle (A), shelf (A01), level (A0101).
CREATE TABLE MA_POSICIONES (
  IDPOSICION varchar(10) NOT NULL,
  Descripcion varchar(60) NOT NULL,
  IdDeposito varchar(4) NOT NULL,
  CONSTRAINT PK_MA_POSICIONES PRIMARY KEY (IDPOSICION)
)
GO

CREATE TABLE V_MV_FALTANTES (
  ID int IDENTITY(1,1) NOT NULL PRIMARY KEY,
  FechaHora datetime NULL,
  IdArticulo varchar(25) NULL,
  Descripcion varchar(100) NULL,
  Usuario varchar(50) NULL
)
GO

CREATE TABLE V_MV_STOCK (
  ID int IDENTITY(1,1) NOT NULL PRIMARY KEY,
  Fecha datetime NOT NULL,
  TipoMovimiento varchar(3) NOT NULL,
  IdArticulo varchar(25) NOT NULL,
  IdDeposito varchar(4) NOT NULL,
  Cantidad decimal(18,2) NOT NULL,
  Motivo varchar(60) NULL,
  Comprobante varchar(20) NULL,
  Usuario varchar(30) NULL
)
GO

CREATE TABLE MV_INVENTARIOS (
  ID int IDENTITY(1,1) NOT NULL PRIMARY KEY,
  Fecha datetime NOT NULL,
  IdDeposito varchar(4) NOT NULL,
  IdArticulo varchar(25) NOT NULL,
  CantidadSistema decimal(18,2) NOT NULL,
  CantidadContada decimal(18,2) NOT NULL,
  Diferencia decimal(18,2) NOT NULL,
  Usuario varchar(30) NULL
)
GO

CREATE TABLE V_MA_INSUMOS (
  IdInsumo varchar(10) NOT NULL,
  Descripcion varchar(100) NOT NULL,
  IdUnidad varchar(5) NOT NULL,
  Costo money NOT NULL DEFAULT (0),
  StockMinimo decimal(18,2) NOT NULL DEFAULT (0),
  CONSTRAINT PK_V_MA_INSUMOS PRIMARY KEY (IdInsumo)
)
GO

INSERT INTO V_MA_INSUMOS (IdInsumo, Descripcion, IdUnidad, Costo, StockMinimo) VALUES
('INS001', 'ROLLO TÉRMICO 80 MM X 70 M', 'ROL', 1450.00, 40),
('INS002', 'RESMA A4 75 G', 'UN', 6800.00, 10),
('INS003', 'CINTA DE EMBALAR 48 MM X 100 M', 'ROL', 1900.00, 24),
('INS004', 'BOLSA CAMISETA 40 X 50', 'CJ', 9500.00, 5),
('INS005', 'ETIQUETA GÓNDOLA 100 X 30 (X 1000)', 'ROL', 7200.00, 6),
('INS006', 'TONER IMPRESORA LÁSER', 'UN', 38500.00, 2),
('INS007', 'FILM STRETCH 50 CM', 'ROL', 12600.00, 8),
('INS008', 'PRECINTO PLÁSTICO 200 MM (X 100)', 'CJ', 2100.00, 10),
('INS009', 'GUANTE DE TRABAJO DEPÓSITO', 'PAR', 2400.00, 20),
('INS010', 'CAJA DE CARTÓN 40 X 30 X 30', 'UN', 1350.00, 50),
('INS011', 'LAVANDINA 5 LT', 'UN', 3900.00, 6),
('INS012', 'TALONARIO REMITOS X 50', 'UN', 4300.00, 10)
GO

-- Clients and suppliers --------------------------------------------------------------------------

CREATE TABLE TA_Paises (
  IdPais smallint NOT NULL,
  Descripcion varchar(60) NOT NULL,
  CodigoISO varchar(2) NOT NULL,
  CONSTRAINT PK_TA_Paises PRIMARY KEY (IdPais)
)
GO

INSERT INTO TA_Paises (IdPais, Descripcion, CodigoISO) VALUES
(200, 'ARGENTINA', 'AR'),
(202, 'BOLIVIA', 'BO'),
(203, 'BRASIL', 'BR'),
(208, 'CHILE', 'CL'),
(212, 'ESTADOS UNIDOS', 'US'),
(221, 'PARAGUAY', 'PY'),
(222, 'PERÚ', 'PE'),
(225, 'URUGUAY', 'UY'),
(310, 'CHINA', 'CN'),
(410, 'ESPAÑA', 'ES'),
(417, 'ITALIA', 'IT'),
(438, 'ALEMANIA', 'DE')
GO

-- Provinces, with their jurisdiction number of the multilateral gross-income agreement.
CREATE TABLE TA_Estados (
  IdEstado smallint NOT NULL,
  Descripcion varchar(60) NOT NULL,
  IdPais smallint NOT NULL DEFAULT (200),
  Jurisdiccion smallint NULL,
  CONSTRAINT PK_TA_Estados PRIMARY KEY (IdEstado)
)
GO

INSERT INTO TA_Estados (IdEstado, Descripcion, IdPais, Jurisdiccion) VALUES
(0, 'CIUDAD AUTÓNOMA DE BUENOS AIRES', 200, 901),
(1, 'BUENOS AIRES', 200, 902),
(2, 'CATAMARCA', 200, 903),
(3, 'CÓRDOBA', 200, 904),
(4, 'CORRIENTES', 200, 905),
(5, 'CHACO', 200, 906),
(6, 'CHUBUT', 200, 907),
(7, 'ENTRE RÍOS', 200, 908),
(8, 'FORMOSA', 200, 909),
(9, 'JUJUY', 200, 910),
(10, 'LA PAMPA', 200, 911),
(11, 'LA RIOJA', 200, 912),
(12, 'MENDOZA', 200, 913),
(13, 'MISIONES', 200, 914),
(14, 'NEUQUÉN', 200, 915),
(15, 'RÍO NEGRO', 200, 916),
(16, 'SALTA', 200, 917),
(17, 'SAN JUAN', 200, 918),
(18, 'SAN LUIS', 200, 919),
(19, 'SANTA CRUZ', 200, 920),
(20, 'SANTA FE', 200, 921),
(21, 'SANTIAGO DEL ESTERO', 200, 922),
(22, 'TIERRA DEL FUEGO', 200, 923),
(23, 'TUCUMÁN', 200, 924)
GO

CREATE TABLE TA_TIPODOCUMENTO (
  IdTipoDocumento smallint NOT NULL,
  Descripcion varchar(40) NOT NULL,
  Abreviatura varchar(6) NOT NULL,
  CONSTRAINT PK_TA_TIPODOCUMENTO PRIMARY KEY (IdTipoDocumento)
)
GO

INSERT INTO TA_TIPODOCUMENTO (IdTipoDocumento, Descripcion, Abreviatura) VALUES
(80, 'Clave Única de Identificación Tributaria', 'CUIT'),
(86, 'Clave Única de Identificación Laboral', 'CUIL'),
(87, 'Clave de Identificación', 'CDI'),
(89, 'Libreta de Enrolamiento', 'LE'),
(90, 'Libreta Cívica', 'LC'),
(94, 'Pasaporte', 'PAS'),
(96, 'Documento Nacional de Identidad', 'DNI'),
(99, 'Sin identificar (venta global)', 'S/ID')
GO

CREATE TABLE V_TA_Categoria (
  IdCategoria varchar(4) NOT NULL,
  Descripcion varchar(60) NOT NULL,
  IdLista smallint NOT NULL DEFAULT (1),
  Descuento decimal(5,2) NOT NULL DEFAULT (0),
  CONSTRAINT PK_V_TA_Categoria PRIMARY KEY (IdCategoria)
)
GO

INSERT INTO V_TA_Categoria (IdCategoria, Descripcion, IdLista, Descuento) VALUES
('CF', 'CONSUMIDOR FINAL', 1, 0.00),
('GR', 'GREMIO (ELECTRICISTAS, PLOMEROS, PINTORES)', 2, 0.00),
('EMP', 'EMPRESAS Y CONSTRUCTORAS', 4, 2.00),
('MAY', 'MAYORISTAS Y REVENDEDORES', 3, 0.00),
('WEB', 'CLIENTES DE LA TIENDA WEB', 5, 0.00)
GO

CREATE TABLE V_TA_Cpra_Vta (
  IdCondicion smallint NOT NULL,
  Descripcion varchar(60) NOT NULL,
  Dias smallint NOT NULL DEFAULT (0),
  Recargo decimal(5,2) NOT NULL DEFAULT (0),
  CONSTRAINT PK_V_TA_Cpra_Vta PRIMARY KEY (IdCondicion)
)
GO

INSERT INTO V_TA_Cpra_Vta (IdCondicion, Descripcion, Dias, Recargo) VALUES
(1, 'CONTADO', 0, 0.00),
(2, 'CUENTA CORRIENTE 15 DÍAS', 15, 0.00),
(3, 'CUENTA CORRIENTE 30 DÍAS', 30, 0.00),
(4, 'CUENTA CORRIENTE 60 DÍAS', 60, 4.00),
(5, 'TARJETA DE CRÉDITO 3 CUOTAS', 90, 9.50),
(6, 'CHEQUE DIFERIDO 30 DÍAS', 30, 2.00)
GO

CREATE TABLE V_TA_Vendedores (
  IDVENDEDOR varchar(4) NOT NULL,
  NOMBRE varchar(60) NOT NULL,
  Comision decimal(5,2) NOT NULL DEFAULT (0),
  UnidadNegocio varchar(4) NULL,
  Telefono varchar(30) NULL,
  Activo bit NOT NULL DEFAULT (1),
  CONSTRAINT PK_V_TA_Vendedores PRIMARY KEY (IDVENDEDOR)
)
GO

INSERT INTO V_TA_Vendedores (IDVENDEDOR, NOMBRE, Comision, UnidadNegocio, Telefono, Activo) VALUES
('0001', 'PÉREZ JORGE', 2.50, '   1', '11 4241-3301', 1),
('0002', 'GIMÉNEZ SILVIA', 2.50, '   1', '11 4241-3302', 1),
('0003', 'ACOSTA RAMÓN', 2.00, '   1', '11 4241-3303', 1),
('0004', 'MOLINA PATRICIA', 2.50, '   2', '11 4795-2210', 1),
('0005', 'ROMERO DIEGO', 2.00, '   2', '11 4795-2211', 1),
('0006', 'SÁNCHEZ CARLA', 2.50, '   3', '221 483-1190', 1),
('0007', 'BENÍTEZ HUGO', 2.00, '   3', '221 483-1191', 1),
('0008', 'VENTA WEB', 0.00, '   1', NULL, 1),
('0009', 'FERREYRA OSCAR', 2.00, '   1', NULL, 0)
GO

-- Clients (EsCliente 1) and suppliers (EsCliente 0) share the master.
CREATE TABLE V_MA_CLIENTES (
  CODIGO varchar(10) NOT NULL,
  RAZON_SOCIAL varchar(100) NOT NULL,
  NombreFantasia varchar(100) NULL,
  EsCliente bit NOT NULL DEFAULT (1),
  CONTACTO varchar(60) NULL,
  IdTipoDocumento smallint NOT NULL DEFAULT (80),
  CUIT varchar(13) NULL,
  CondicionIVA smallint NOT NULL DEFAULT (1),
  Domicilio varchar(100) NULL,
  Localidad varchar(60) NULL,
  CodigoPostal varchar(8) NULL,
  IdEstado smallint NULL,
  IdPais smallint NOT NULL DEFAULT (200),
  Telefono varchar(30) NULL,
  Email varchar(80) NULL,
  IdCategoria varchar(4) NULL,
  IDVENDEDOR varchar(4) NULL,
  IdCondicion smallint NOT NULL DEFAULT (1),
  LimiteCredito money NOT NULL DEFAULT (0),
  PercibeIIBB bit NOT NULL DEFAULT (0),
  Dada_De_Baja bit NOT NULL DEFAULT (0),
  FECHAHORA_GRABACION datetime NULL,
  FECHAHORA_MODIFICACION datetime NULL,
  CONSTRAINT PK_V_MA_CLIENTES PRIMARY KEY (CODIGO)
)
GO

CREATE VIEW VT_CLIENTES AS
SELECT CODIGO, RAZON_SOCIAL, NombreFantasia, CONTACTO, IdTipoDocumento, CUIT, CondicionIVA,
       Domicilio, Localidad, CodigoPostal, IdEstado, IdPais, Telefono, Email, IdCategoria,
       IDVENDEDOR, IdCondicion, LimiteCredito, PercibeIIBB, Dada_De_Baja
FROM V_MA_CLIENTES
WHERE EsCliente = 1
GO

CREATE VIEW VT_PROVEEDORES AS
SELECT CODIGO, RAZON_SOCIAL, NombreFantasia, CONTACTO, IdTipoDocumento, CUIT, CondicionIVA,
       Domicilio, Localidad, CodigoPostal, IdEstado, IdPais, Telefono, Email, IdCondicion,
       Dada_De_Baja
FROM V_MA_CLIENTES
WHERE EsCliente = 0
GO

CREATE TABLE MA_CONTACTOS (
  ID int IDENTITY(1,1) NOT NULL PRIMARY KEY,
  CODIGO varchar(10) NOT NULL,
  Nombre_y_Apellido varchar(80) NOT NULL,
  Cargo varchar(40) NULL,
  Domicilio varchar(100) NULL,
  Localidad varchar(60) NULL,
  Telefono varchar(30) NULL,
  Email varchar(80) NULL
)
GO

CREATE TABLE V_TA_Bancos (
  IdBanco smallint NOT NULL,
  Descripcion varchar(60) NOT NULL,
  CONSTRAINT PK_V_TA_Bancos PRIMARY KEY (IdBanco)
)
GO

INSERT INTO V_TA_Bancos (IdBanco, Descripcion) VALUES
(7, 'BANCO DE GALICIA Y BUENOS AIRES'),
(11, 'BANCO DE LA NACIÓN ARGENTINA'),
(14, 'BANCO DE LA PROVINCIA DE BUENOS AIRES'),
(15, 'INDUSTRIAL AND COMMERCIAL BANK OF CHINA'),
(17, 'BANCO BBVA ARGENTINA'),
(29, 'BANCO DE LA CIUDAD DE BUENOS AIRES'),
(34, 'BANCO PATAGONIA'),
(72, 'BANCO SANTANDER ARGENTINA'),
(191, 'BANCO CREDICOOP COOPERATIVO LIMITADO'),
(285, 'BANCO MACRO')
GO

-- Freight: where goods leave from, where they go, and what it costs.
CREATE TABLE V_TA_Origen (
  IdOrigen varchar(4) NOT NULL,
  Descripcion varchar(60) NOT NULL,
  Localidad varchar(60) NULL,
  CONSTRAINT PK_V_TA_Origen PRIMARY KEY (IdOrigen)
)
GO

INSERT INTO V_TA_Origen (IdOrigen, Descripcion, Localidad) VALUES
('0001', 'DEPÓSITO CENTRAL', 'LANÚS'),
('0002', 'SUCURSAL NORTE', 'VICENTE LÓPEZ'),
('0003', 'SUCURSAL SUR', 'LA PLATA')
GO

CREATE TABLE V_TA_Destino (
  IdDestino varchar(4) NOT NULL,
  Descripcion varchar(60) NOT NULL,
  Localidad varchar(60) NULL,
  Km smallint NOT NULL DEFAULT (0),
  CONSTRAINT PK_V_TA_Destino PRIMARY KEY (IdDestino)
)
GO

INSERT INTO V_TA_Destino (IdDestino, Descripcion, Localidad, Km) VALUES
('0001', 'ZONA SUR CERCANA', 'AVELLANEDA', 8),
('0002', 'ZONA SUR', 'QUILMES', 18),
('0003', 'CAPITAL FEDERAL', 'CABA', 15),
('0004', 'ZONA NORTE', 'SAN ISIDRO', 30),
('0005', 'ZONA OESTE', 'MORÓN', 28),
('0006', 'GRAN LA PLATA', 'LA PLATA', 55)
GO

CREATE TABLE V_TA_TarifaFlete (
  ID int IDENTITY(1,1) NOT NULL PRIMARY KEY,
  IdOrigen varchar(4) NOT NULL,
  IdDestino varchar(4) NOT NULL,
  PrecioPorKg money NOT NULL,
  PrecioMinimo money NOT NULL,
  CONSTRAINT UQ_V_TA_TarifaFlete UNIQUE (IdOrigen, IdDestino)
)
GO

INSERT INTO V_TA_TarifaFlete (IdOrigen, IdDestino, PrecioPorKg, PrecioMinimo) VALUES
('0001', '0001', 35.00, 6000.00),
('0001', '0002', 48.00, 8000.00),
('0001', '0003', 45.00, 8000.00),
('0001', '0005', 60.00, 11000.00),
('0002', '0003', 40.00, 7500.00),
('0002', '0004', 38.00, 7000.00),
('0003', '0006', 36.00, 6500.00)
GO

-- Services -------------------------------------------------------------------------------------

CREATE TABLE V_TA_Tecnicos (
  IDTECNICO varchar(4) NOT NULL,
  NOMBRE varchar(60) NOT NULL,
  Especialidad varchar(40) NULL,
  Telefono varchar(30) NULL,
  Activo bit NOT NULL DEFAULT (1),
  CONSTRAINT PK_V_TA_Tecnicos PRIMARY KEY (IDTECNICO)
)
GO

INSERT INTO V_TA_Tecnicos (IDTECNICO, NOMBRE, Especialidad, Telefono, Activo) VALUES
('0001', 'CORREA MARTÍN', 'Herramientas eléctricas', '11 3456-7781', 1),
('0002', 'VERA ESTEBAN', 'Motores a explosión y jardín', '11 3456-7782', 1),
('0003', 'LEDESMA NORA', 'Afilado y herramientas de corte', '11 3456-7783', 1),
('0004', 'PAZ GUSTAVO', 'Instalaciones eléctricas', '221 455-1002', 1),
('0005', 'RÍOS FABIÁN', 'Bombas y presurizadoras', NULL, 0)
GO

CREATE TABLE V_TA_Tareas (
  IdTarea varchar(6) NOT NULL,
  Descripcion varchar(60) NOT NULL,
  HorasEstimadas decimal(6,2) NOT NULL DEFAULT (1),
  Precio money NOT NULL DEFAULT (0),
  CONSTRAINT PK_V_TA_Tareas PRIMARY KEY (IdTarea)
)
GO

INSERT INTO V_TA_Tareas (IdTarea, Descripcion, HorasEstimadas, Precio) VALUES
('T001', 'DIAGNÓSTICO DE HERRAMIENTA ELÉCTRICA', 0.50, 6500.00),
('T002', 'CAMBIO DE CARBONES', 0.50, 9000.00),
('T003', 'CAMBIO DE RULEMANES', 1.50, 18500.00),
('T004', 'REBOBINADO DE INDUCIDO', 4.00, 52000.00),
('T005', 'AFILADO DE CADENA DE MOTOSIERRA', 0.50, 7000.00),
('T006', 'SERVICE DE CORTADORA DE CÉSPED', 2.00, 28000.00),
('T007', 'AFILADO DE CUCHILLA DE CORTADORA', 0.50, 8500.00),
('T008', 'CARGA DE GAS EN SOLDADORA', 0.25, 4000.00),
('T009', 'REPARACIÓN DE BOMBA PRESURIZADORA', 2.50, 34000.00),
('T010', 'CORTE DE LLAVES', 0.10, 2500.00)
GO

CREATE TABLE V_MA_MANTENIMIENTOS (
  CODIGO varchar(10) NOT NULL,
  DESCRIPCION varchar(100) NOT NULL,
  IDTECNICO varchar(4) NULL,
  FrecuenciaDias smallint NOT NULL DEFAULT (0),
  Precio money NOT NULL DEFAULT (0),
  Activo bit NOT NULL DEFAULT (1),
  CONSTRAINT PK_V_MA_MANTENIMIENTOS PRIMARY KEY (CODIGO)
)
GO

INSERT INTO V_MA_MANTENIMIENTOS (CODIGO, DESCRIPCION, IDTECNICO, FrecuenciaDias, Precio, Activo) VALUES
('MNT001', 'SERVICE ANUAL DE HIDROLAVADORA', '0002', 365, 32000.00, 1),
('MNT002', 'SERVICE SEMESTRAL DE GRUPO ELECTRÓGENO', '0002', 180, 58000.00, 1),
('MNT003', 'MANTENIMIENTO DE COMPRESOR DE AIRE', '0001', 180, 41000.00, 1),
('MNT004', 'LIMPIEZA Y AJUSTE DE ROTOMARTILLO', '0001', 120, 22000.00, 1),
('MNT005', 'SERVICE DE MOTOSIERRA', '0002', 90, 26000.00, 1),
('MNT006', 'AFILADO PERIÓDICO DE HERRAMIENTAS DE CORTE', '0003', 60, 12000.00, 1),
('MNT007', 'CONTROL DE TABLERO ELÉCTRICO', '0004', 365, 45000.00, 1),
('MNT008', 'SERVICE DE BOMBA PRESURIZADORA', '0005', 365, 30000.00, 0),
('MNT009', 'MANTENIMIENTO DE CORTADORA DE CÉSPED', '0002', 90, 28000.00, 1),
('MNT010', 'CALIBRACIÓN DE NIVEL LÁSER', '0001', 365, 36000.00, 1)
GO

-- Agreements with mutual societies: discounts for their members.
CREATE TABLE v_mv_mutuales (
  ID int IDENTITY(1,1) NOT NULL PRIMARY KEY,
  CODIGO varchar(6) NOT NULL,
  DESCRIPCION varchar(60) NOT NULL,
  PorcentajeDescuento decimal(5,2) NOT NULL DEFAULT (0),
  FECHAHORA_GRABACION datetime NULL,
  FECHAHORA_MODIFICACION datetime NULL
)
GO

INSERT INTO v_mv_mutuales (CODIGO, DESCRIPCION, PorcentajeDescuento, FECHAHORA_GRABACION, FECHAHORA_MODIFICACION) VALUES
('M01', 'MUTUAL DEL PERSONAL DE LA CONSTRUCCIÓN', 8.00, '2023-03-01T10:00:00', '2025-01-10T09:30:00'),
('M02', 'MUTUAL DE EMPLEADOS DE COMERCIO', 5.00, '2023-03-01T10:00:00', NULL),
('M03', 'ASOCIACIÓN MUTUAL DE ELECTRICISTAS', 10.00, '2024-06-12T16:20:00', NULL)
GO

-- Livestock lots: a table of the suite's meat-trade module, empty in a hardware business but
-- present in every database of the suite.
CREATE TABLE V_MV_TROPA_STOCK (
  ID int IDENTITY(1,1) NOT NULL PRIMARY KEY,
  NroTropa int NOT NULL,
  Fecha datetime NOT NULL,
  IdDeposito varchar(4) NOT NULL,
  Cabezas int NOT NULL DEFAULT (0),
  KilosVivos decimal(18,2) NOT NULL DEFAULT (0),
  FECHAHORA_GRABACION datetime NULL
)
GO

-- Sales and purchases ------------------------------------------------------------------------------

CREATE TABLE V_TA_MotivoVta (
  IdMotivo smallint NOT NULL,
  Descripcion varchar(60) NOT NULL,
  AfectaStock bit NOT NULL DEFAULT (1),
  CONSTRAINT PK_V_TA_MotivoVta PRIMARY KEY (IdMotivo)
)
GO

INSERT INTO V_TA_MotivoVta (IdMotivo, Descripcion, AfectaStock) VALUES
(1, 'VENTA DE MOSTRADOR', 1),
(2, 'VENTA CON ENTREGA A DOMICILIO', 1),
(3, 'VENTA WEB', 1),
(4, 'DEVOLUCIÓN DE MERCADERÍA', 1),
(5, 'BONIFICACIÓN COMERCIAL', 0)
GO

CREATE TABLE V_TA_MotivoCpra (
  IdMotivo smallint NOT NULL,
  Descripcion varchar(60) NOT NULL,
  AfectaStock bit NOT NULL DEFAULT (1),
  CONSTRAINT PK_V_TA_MotivoCpra PRIMARY KEY (IdMotivo)
)
GO

INSERT INTO V_TA_MotivoCpra (IdMotivo, Descripcion, AfectaStock) VALUES
(1, 'REPOSICIÓN DE STOCK', 1),
(2, 'PEDIDO ESPECIAL DE CLIENTE', 1),
(3, 'COMPRA DE INSUMOS', 0),
(4, 'DEVOLUCIÓN A PROVEEDOR', 1),
(5, 'GASTOS Y SERVICIOS', 0)
GO

CREATE TABLE V_TA_CAJAS (
  IdCaja smallint NOT NULL,
  Descripcion varchar(60) NOT NULL,
  UnidadNegocio varchar(4) NOT NULL,
  IdDeposito varchar(4) NOT NULL,
  Reservada bit NOT NULL DEFAULT (0),
  CONSTRAINT PK_V_TA_CAJAS PRIMARY KEY (IdCaja)
)
GO

INSERT INTO V_TA_CAJAS (IdCaja, Descripcion, UnidadNegocio, IdDeposito, Reservada) VALUES
(1, 'CAJA 1 - CASA CENTRAL', '   1', '0001', 0),
(2, 'CAJA 2 - CASA CENTRAL', '   1', '0001', 0),
(3, 'CAJA 1 - SUCURSAL NORTE', '   2', '0002', 0),
(4, 'CAJA 1 - SUCURSAL SUR', '   3', '0003', 0),
(5, 'CAJA TIENDA WEB', '   1', '0001', 0),
(9, 'CAJA CHICA DE GERENCIA', '   1', '0009', 1)
GO

-- Sales vouchers: TipoCpte FC (invoice), NC (credit note), ND (debit note); Letra A or B.
CREATE TABLE V_MV_CPTE (
  ID int IDENTITY(1,1) NOT NULL PRIMARY KEY,
  TipoCpte varchar(2) NOT NULL,
  Letra varchar(1) NOT NULL,
  PuntoVenta smallint NOT NULL,
  Numero int NOT NULL,
  Fecha datetime NOT NULL,
  CODIGO varchar(10) NOT NULL,
  RAZON_SOCIAL varchar(100) NOT NULL,
  CUIT varchar(13) NULL,
  CondicionIVA smallint NOT NULL,
  IDVENDEDOR varchar(4) NULL,
  IdCondicion smallint NOT NULL DEFAULT (1),
  IdCaja smallint NULL,
  IdDeposito varchar(4) NOT NULL,
  UnidadNegocio varchar(4) NOT NULL,
  Neto money NOT NULL DEFAULT (0),
  IVA money NOT NULL DEFAULT (0),
  PercepcionIIBB money NOT NULL DEFAULT (0),
  Total money NOT NULL DEFAULT (0),
  Anulado bit NOT NULL DEFAULT (0),
  Usuario varchar(30) NULL,
  CONSTRAINT UQ_V_MV_CPTE UNIQUE (TipoCpte, Letra, PuntoVenta, Numero)
)
GO

CREATE TABLE V_MV_CPTEINSUMOS (
  ID int IDENTITY(1,1) NOT NULL PRIMARY KEY,
  IdCpte int NOT NULL,
  Renglon smallint NOT NULL,
  IdArticulo varchar(25) NOT NULL,
  Descripcion varchar(100) NOT NULL,
  Cantidad decimal(18,2) NOT NULL,
  PrecioUnitario money NOT NULL,
  Descuento decimal(5,2) NOT NULL DEFAULT (0),
  AlicuotaIVA decimal(5,2) NOT NULL,
  Importe money NOT NULL,
  CONSTRAINT UQ_V_MV_CPTEINSUMOS UNIQUE (IdCpte, Renglon)
)
GO

CREATE TABLE C_MV_CPTE (
  ID int IDENTITY(1,1) NOT NULL PRIMARY KEY,
  TipoCpte varchar(2) NOT NULL,
  Letra varchar(1) NOT NULL,
  PuntoVenta smallint NOT NULL,
  Numero int NOT NULL,
  Fecha datetime NOT NULL,
  CODIGO varchar(10) NOT NULL,
  RAZON_SOCIAL varchar(100) NOT NULL,
  CUIT varchar(13) NULL,
  IdCondicion smallint NOT NULL DEFAULT (1),
  IdDeposito varchar(4) NOT NULL,
  IdMotivo smallint NOT NULL DEFAULT (1),
  Neto money NOT NULL DEFAULT (0),
  IVA money NOT NULL DEFAULT (0),
  PercepcionIVA money NOT NULL DEFAULT (0),
  Total money NOT NULL DEFAULT (0),
  Usuario varchar(30) NULL,
  CONSTRAINT UQ_C_MV_CPTE UNIQUE (CODIGO, TipoCpte, Letra, PuntoVenta, Numero)
)
GO

CREATE TABLE C_MV_CPTEINSUMOS (
  ID int IDENTITY(1,1) NOT NULL PRIMARY KEY,
  IdCpte int NOT NULL,
  Renglon smallint NOT NULL,
  IdArticulo varchar(25) NOT NULL,
  Descripcion varchar(100) NOT NULL,
  Cantidad decimal(18,2) NOT NULL,
  CostoUnitario money NOT NULL,
  AlicuotaIVA decimal(5,2) NOT NULL,
  Importe money NOT NULL,
  CONSTRAINT UQ_C_MV_CPTEINSUMOS UNIQUE (IdCpte, Renglon)
)
GO

-- VAT books, one row per voucher, as the tax-authority files want them.
CREATE TABLE LibroIvaVentas_AFIP (
  ID int IDENTITY(1,1) NOT NULL PRIMARY KEY,
  Fecha datetime NOT NULL,
  TipoComprobante smallint NOT NULL,
  PuntoVenta smallint NOT NULL,
  Numero int NOT NULL,
  IdTipoDocumento smallint NOT NULL,
  NroDocumento varchar(20) NOT NULL,
  RAZON_SOCIAL varchar(100) NOT NULL,
  NetoGravado money NOT NULL,
  IVA21 money NOT NULL,
  IVA105 money NOT NULL,
  PercepcionIIBB money NOT NULL,
  Total money NOT NULL
)
GO

CREATE TABLE LibroIvaCompras_AFIP (
  ID int IDENTITY(1,1) NOT NULL PRIMARY KEY,
  Fecha datetime NOT NULL,
  TipoComprobante smallint NOT NULL,
  PuntoVenta smallint NOT NULL,
  Numero int NOT NULL,
  CUIT varchar(13) NOT NULL,
  RAZON_SOCIAL varchar(100) NOT NULL,
  NetoGravado money NOT NULL,
  IVA money NOT NULL,
  PercepcionIVA money NOT NULL,
  Total money NOT NULL
)
GO

CREATE VIEW VT_AFIP_01 AS
SELECT Fecha, TipoComprobante, PuntoVenta, Numero, IdTipoDocumento, NroDocumento,
       RAZON_SOCIAL, NetoGravado, IVA21, IVA105, PercepcionIIBB, Total
FROM LibroIvaVentas_AFIP
GO

-- Gross-income perceptions made on sales.
CREATE VIEW VT_AFIP_02 AS
SELECT Fecha, TipoComprobante, PuntoVenta, Numero, NroDocumento AS CUIT, RAZON_SOCIAL,
       NetoGravado AS BaseImponible, PercepcionIIBB AS Importe
FROM LibroIvaVentas_AFIP
WHERE PercepcionIIBB <> 0
GO

CREATE VIEW VT_AFIP_CITI_Compras AS
SELECT Fecha, TipoComprobante, PuntoVenta, Numero, CUIT, RAZON_SOCIAL, NetoGravado, IVA,
       PercepcionIVA, Total
FROM LibroIvaCompras_AFIP
GO

-- Accounting ---------------------------------------------------------------------------------------

-- Chart of accounts: 1 ACTIVO, 11 ACTIVO CORRIENTE, 1101 CAJA Y BANCOS, 110101 Caja.
-- Confidential accounts are hidden from users without confidentiality rights.
CREATE TABLE MA_CUENTAS (
  CODIGO varchar(12) NOT NULL,
  DESCRIPCION varchar(80) NOT NULL,
  Imputable bit NOT NULL DEFAULT (0),
  Confidencial bit NOT NULL DEFAULT (0),
  CONSTRAINT PK_MA_CUENTAS PRIMARY KEY (CODIGO)
)
GO

INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, Imputable, Confidencial) VALUES
('1', 'ACTIVO', 0, 0),
('11', 'ACTIVO CORRIENTE', 0, 0),
('1101', 'CAJA Y BANCOS', 0, 0),
('110101', 'CAJA', 1, 0),
('110102', 'FONDO FIJO', 1, 0),
('110103', 'BANCO PROVINCIA CUENTA CORRIENTE', 1, 0),
('110104', 'BANCO GALICIA CUENTA CORRIENTE', 1, 0),
('110105', 'CAJA DE AHORRO GERENCIA', 1, 1),
('1102', 'CRÉDITOS POR VENTAS', 0, 0),
('110201', 'DEUDORES POR VENTAS', 1, 0),
('110202', 'TARJETAS DE CRÉDITO A COBRAR', 1, 0),
('110203', 'CHEQUES EN CARTERA', 1, 0),
('1103', 'CRÉDITOS FISCALES', 0, 0),
('110301', 'IVA CRÉDITO FISCAL', 1, 0),
('110302', 'PERCEPCIONES DE IVA SUFRIDAS', 1, 0),
('110303', 'ANTICIPOS DE INGRESOS BRUTOS', 1, 0),
('1104', 'BIENES DE CAMBIO', 0, 0),
('110401', 'MERCADERÍAS', 1, 0),
('110402', 'MERCADERÍA EN TRÁNSITO', 1, 0),
('12', 'ACTIVO NO CORRIENTE', 0, 0),
('1201', 'BIENES DE USO', 0, 0),
('120101', 'RODADOS', 1, 0),
('120102', 'INSTALACIONES', 1, 0),
('120103', 'MUEBLES Y ÚTILES', 1, 0),
('2', 'PASIVO', 0, 0),
('21', 'PASIVO CORRIENTE', 0, 0),
('2101', 'DEUDAS COMERCIALES', 0, 0),
('210101', 'PROVEEDORES', 1, 0),
('210102', 'DOCUMENTOS A PAGAR', 1, 0),
('2102', 'DEUDAS FISCALES', 0, 0),
('210201', 'IVA DÉBITO FISCAL', 1, 0),
('210202', 'PERCEPCIONES DE IIBB A DEPOSITAR', 1, 0),
('210203', 'INGRESOS BRUTOS A PAGAR', 1, 0),
('2103', 'DEUDAS SOCIALES', 0, 0),
('210301', 'SUELDOS A PAGAR', 1, 0),
('210302', 'CARGAS SOCIALES A PAGAR', 1, 0),
('210303', 'HONORARIOS DE DIRECTORES A PAGAR', 1, 1),
('3', 'PATRIMONIO NETO', 0, 0),
('31', 'CAPITAL', 0, 0),
('3101', 'CAPITAL SOCIAL', 0, 0),
('310101', 'CAPITAL SUSCRIPTO', 1, 0),
('310102', 'RESULTADOS NO ASIGNADOS', 1, 0),
('4', 'INGRESOS', 0, 0),
('41', 'INGRESOS OPERATIVOS', 0, 0),
('4101', 'VENTAS', 0, 0),
('410101', 'VENTAS DE MERCADERÍAS', 1, 0),
('410102', 'VENTAS DE SERVICIOS', 1, 0),
('410103', 'DESCUENTOS Y BONIFICACIONES', 1, 0),
('5', 'EGRESOS', 0, 0),
('51', 'COSTOS', 0, 0),
('5101', 'COSTO DE VENTAS', 0, 0),
('510101', 'COSTO DE MERCADERÍAS VENDIDAS', 1, 0),
('510102', 'DISTRIBUCIÓN DE CENTROS DE COSTO', 1, 0),
('52', 'GASTOS', 0, 0),
('5201', 'GASTOS DE ADMINISTRACIÓN', 0, 0),
('520101', 'SUELDOS Y JORNALES', 1, 0),
('520102', 'CARGAS SOCIALES', 1, 0),
('520103', 'HONORARIOS DE DIRECTORES', 1, 1),
('520104', 'ALQUILERES', 1, 0),
('520105', 'SERVICIOS PÚBLICOS', 1, 0),
('5202', 'GASTOS DE COMERCIALIZACIÓN', 0, 0),
('520201', 'FLETES', 1, 0),
('520202', 'PUBLICIDAD', 1, 0),
('520203', 'COMISIONES DE VENDEDORES', 1, 0),
('520204', 'IMPUESTO A LOS INGRESOS BRUTOS', 1, 0)
GO

-- Cost centres: 01 COMERCIAL, 0101 CASA CENTRAL, 010101 MOSTRADOR.
CREATE TABLE TA_CCOSTO (
  CODIGO varchar(10) NOT NULL,
  DESCRIPCION varchar(60) NOT NULL,
  Imputable bit NOT NULL DEFAULT (0),
  CONSTRAINT PK_TA_CCOSTO PRIMARY KEY (CODIGO)
)
GO

INSERT INTO TA_CCOSTO (CODIGO, DESCRIPCION, Imputable) VALUES
('01', 'COMERCIAL', 0),
('0101', 'CASA CENTRAL', 0),
('010101', 'MOSTRADOR CASA CENTRAL', 1),
('010102', 'VENTA WEB', 1),
('010103', 'VENTAS A EMPRESAS', 1),
('0102', 'SUCURSAL NORTE', 0),
('010201', 'MOSTRADOR SUCURSAL NORTE', 1),
('0103', 'SUCURSAL SUR', 0),
('010301', 'MOSTRADOR SUCURSAL SUR', 1),
('02', 'OPERACIONES', 0),
('0201', 'LOGÍSTICA', 0),
('020101', 'DEPÓSITO CENTRAL', 1),
('020102', 'REPARTO', 1),
('0202', 'SERVICIO TÉCNICO', 0),
('020201', 'TALLER', 1),
('03', 'ADMINISTRACIÓN', 0),
('0301', 'ADMINISTRACIÓN Y FINANZAS', 0),
('030101', 'CONTADURÍA', 1),
('030102', 'GERENCIA', 1)
GO

CREATE TABLE MV_ASIENTOS (
  ID int IDENTITY(1,1) NOT NULL PRIMARY KEY,
  NroAsiento int NOT NULL,
  Renglon smallint NOT NULL,
  Fecha datetime NOT NULL,
  CODIGO varchar(12) NOT NULL,
  CCOSTO varchar(10) NULL,
  Detalle varchar(100) NULL,
  Debe money NOT NULL DEFAULT (0),
  Haber money NOT NULL DEFAULT (0),
  CONSTRAINT UQ_MV_ASIENTOS UNIQUE (NroAsiento, Renglon)
)
GO

-- Daily movements of each account, and of each account and cost centre.
CREATE TABLE AC_CUENTASDIARIO (
  ID int IDENTITY(1,1) NOT NULL PRIMARY KEY,
  Fecha datetime NOT NULL,
  CODIGO varchar(12) NOT NULL,
  Debe money NOT NULL DEFAULT (0),
  Haber money NOT NULL DEFAULT (0),
  Saldo money NOT NULL DEFAULT (0),
  CONSTRAINT UQ_AC_CUENTASDIARIO UNIQUE (Fecha, CODIGO)
)
GO

CREATE TABLE AC_CUENTASDIARIO_CCOSTO (
  ID int IDENTITY(1,1) NOT NULL PRIMARY KEY,
  Fecha datetime NOT NULL,
  CODIGO varchar(12) NOT NULL,
  CCOSTO varchar(10) NOT NULL,
  Debe money NOT NULL DEFAULT (0),
  Haber money NOT NULL DEFAULT (0),
  Saldo money NOT NULL DEFAULT (0),
  CONSTRAINT UQ_AC_CUENTASDIARIO_CCOSTO UNIQUE (Fecha, CODIGO, CCOSTO)
)
GO

-- Interface definitions (written by the interface wizard) ---------------------------------------

CREATE TABLE V_TA_INTERFACES (
  ID int IDENTITY(1,1) NOT NULL PRIMARY KEY,
  NOMBRE varchar(100) NOT NULL,
  TIPO_ARCHIVO varchar(1) NOT NULL DEFAULT ('D'),
  SEPARADOR varchar(10) NULL,
  NOMBRE_ARCHIVO varchar(255) NULL,
  CALIFICADOR varchar(5) NULL,
  EXPORTA bit NULL,
  TABLAS_QUE_ACTUALIZA varchar(2000) NULL,
  SQLAvanzado varchar(max) NULL
)
GO

-- One header row per name: the last guard of the rule that a name holds one definition. The list
-- of stored names (SELECT NOMBRE ... GROUP BY NOMBRE) reads it in order instead of sorting.
CREATE UNIQUE INDEX UQ_V_TA_INTERFACES_NOMBRE ON V_TA_INTERFACES (NOMBRE)
GO

CREATE TABLE V_TA_INTERFACES_DETALLE (
  ID int IDENTITY(1,1) NOT NULL PRIMARY KEY,
  INTERFACE varchar(100) NOT NULL,
  Nombre_Campo varchar(100) NOT NULL,
  Tipo_Dato varchar(20) NULL,
  LONGITUD varchar(4) NULL,
  Formato varchar(20) NULL,
  Secuencia smallint NOT NULL
)
GO

CREATE TABLE V_TA_INTERFACES_EQUIVALENCIA (
  ID int IDENTITY(1,1) NOT NULL PRIMARY KEY,
  INTERFACE varchar(100) NOT NULL,
  Campo_Origen varchar(200) NULL,
  Nuevo_Valor varchar(200) NULL,
  Campo varchar(200) NULL,
  Operador varchar(4) NULL,
  Valor varchar(max) NULL,
  Secuencia smallint NOT NULL
)
GO

CREATE TABLE V_TA_INTERFACES_ASIGNACIONCAMPOS (
  ID int IDENTITY(1,1) NOT NULL PRIMARY KEY,
  INTERFACE varchar(100) NOT NULL,
  Campo_Origen varchar(100) NULL,
  Campo_Tabla varchar(100) NULL,
  Tabla_Origen varchar(100) NULL,
  Campo varchar(100) NULL,
  Operador varchar(4) NULL,
  Valor varchar(max) NULL,
  Secuencia smallint NOT NULL
)
GO

CREATE TABLE V_TA_INTERFACES_FILTROS (
  ID int IDENTITY(1,1) NOT NULL PRIMARY KEY,
  Nombre_INTERFACE varchar(100) NOT NULL,
  Campo varchar(100) NULL,
  Operador varchar(4) NULL,
  Valor varchar(255) NULL,
  Operador_Logico varchar(20) NULL
)
GO

-- The wizard selects and removes a definition's rows by the trimmed name (RTRIM(LTRIM(NOMBRE)) =
-- '...'): these indexes hold that very expression, so the look-up costs the same however many
-- definitions are stored; the detail indexes also give the rows in the order they are read.
-- Indexes on an expression are the embedded engine's form: SQL Server refuses those five, and
-- gets the same from the indexed computed columns of data/sql/V_TA_INTERFACES.sql.
CREATE INDEX IX_V_TA_INTERFACES_NOMBRE ON V_TA_INTERFACES (RTRIM(LTRIM(NOMBRE)))
GO
CREATE INDEX IX_V_TA_INTERFACES_DETALLE
  ON V_TA_INTERFACES_DETALLE (RTRIM(LTRIM(INTERFACE)), Secuencia)
GO
CREATE INDEX IX_V_TA_INTERFACES_EQUIVALENCIA
  ON V_TA_INTERFACES_EQUIVALENCIA (RTRIM(LTRIM(INTERFACE)), Secuencia)
GO
CREATE INDEX IX_V_TA_INTERFACES_ASIGNACIONCAMPOS
  ON V_TA_INTERFACES_ASIGNACIONCAMPOS (RTRIM(LTRIM(INTERFACE)), Secuencia)
GO
CREATE INDEX IX_V_TA_INTERFACES_FILTROS
  ON V_TA_INTERFACES_FILTROS (RTRIM(LTRIM(Nombre_INTERFACE)), ID)
GO

-- Views -------------------------------------------------------------------------------------------

-- Articles with their stock in all deposits, for lookups and lists.
CREATE VIEW VT_MA_ARTICULOS AS
SELECT a.IdArticulo, a.Descripcion, a.IdFamilia, f.Descripcion AS Familia, a.IdRubro,
       a.IdUnidad, a.Marca, a.CodigoBarra, a.PRECIO1, a.PRECIO2, a.PRECIO3, a.PRECIO4,
       a.PRECIO5, a.PRECIO6, a.PRECIO7, a.PRECIO8, a.AlicuotaIVA, a.PUNTOPEDIDO,
       COALESCE(s.Stock, 0) AS Stock, a.SUSPENDIDO
FROM V_MA_ARTICULOS a
LEFT JOIN V_TA_FAMILIAS f ON f.IdFamilia = a.IdFamilia
LEFT JOIN (SELECT IdArticulo, SUM(Stock) AS Stock FROM Stk_Ma_Articulos GROUP BY IdArticulo) s
  ON s.IdArticulo = a.IdArticulo
GO

-- Confidentiality synonyms: what a user without confidentiality rights may see.
CREATE VIEW SS_MA_CUENTAS AS
SELECT CODIGO, DESCRIPCION, Imputable, Confidencial
FROM MA_CUENTAS
WHERE Confidencial = 0
GO

CREATE VIEW SS_V_TA_DEPOSITO AS
SELECT IdDeposito, Descripcion, UnidadNegocio, Domicilio, Reservado
FROM V_TA_DEPOSITO
WHERE Reservado = 0
GO

CREATE VIEW SS_MV_ASIENTOS AS
SELECT ID, NroAsiento, Renglon, Fecha, CODIGO, CCOSTO, Detalle, Debe, Haber
FROM MV_ASIENTOS
WHERE CODIGO IN (SELECT CODIGO FROM MA_CUENTAS WHERE Confidencial = 0)
GO

CREATE VIEW SS_V_TA_FAMILIAS AS
SELECT IdFamilia, Descripcion, MargenSugerido, Reservada
FROM V_TA_FAMILIAS
WHERE Reservada = 0
GO

CREATE VIEW SS_V_TA_CAJAS AS
SELECT IdCaja, Descripcion, UnidadNegocio, IdDeposito, Reservada
FROM V_TA_CAJAS
WHERE Reservada = 0
GO

CREATE VIEW SS_AC_CUENTASDIARIO AS
SELECT ID, Fecha, CODIGO, Debe, Haber, Saldo
FROM AC_CUENTASDIARIO
WHERE CODIGO IN (SELECT CODIGO FROM MA_CUENTAS WHERE Confidencial = 0)
GO

CREATE VIEW SS_AC_CUENTAS_DIARIO_CCOSTO AS
SELECT ID, Fecha, CODIGO, CCOSTO, Debe, Haber, Saldo
FROM AC_CUENTASDIARIO_CCOSTO
WHERE CODIGO IN (SELECT CODIGO FROM MA_CUENTAS WHERE Confidencial = 0)
GO
