-- AZ1: a concealed column (type 231) of section 23101 over floors 1 and 2,
-- all-bar notation 8C16, stirrup pieces kj3 and kj4 C8@100 of 4 legs and
-- ties lj1, lj2 A6@200, sizes b1 = b2 = h1 = h2 = 200 in its VectorParms.
INSERT INTO component (id, com_type, floor_id, name) VALUES (1021, 231, 1, 'AZ1 暗柱');
INSERT INTO component_parm (com_id, seq, parmname, parmvalue, caption, datatype, parmtype)
 SELECT 1021, seq, parmname, CASE WHEN parmname = 'zdjqj' THEN '2' ELSE parmvalue END, caption, datatype, parmtype FROM component_parm WHERE com_id = 1002;
INSERT INTO component_parm (com_id, seq, parmname, parmvalue, caption, datatype, parmtype)
 VALUES (1021, 100, 'ANZLX', '1', '暗柱类型', 2, 3);
INSERT INTO component_input (com_id, row_no, field, value) VALUES
 (1021, 1, 'xh', '1'),
 (1021, 1, 'cc', '1'),
 (1021, 1, 'jmcc', ''),
 (1021, 1, 'qbzj', '8C16'),
 (1021, 1, 'jj', ''),
 (1021, 1, 'bbzbj', ''),
 (1021, 1, 'hbzbj', ''),
 (1021, 1, 'tqd', 'C30'),
 (1021, 1, 'bhc', '20'),
 (1021, 1, 'jdg', '650'),
 (1021, 1, 'dibg', '-1.500'),
 (1021, 1, 'dbg', '4.150'),
 (1021, 1, 'cg', '5650'),
 (1021, 1, 'JMLX', '23101'),
 (1021, 1, 'VectorParms', '<DataSet><Field name="ParmID" type="3"/><Field name="VectorID" type="3"/><Field name="DataType" type="3"/><Field name="parmName" type="15"/><Field name="ParmValue" type="15"/><Row><Col name="DataType">2</Col><Col name="parmName">b1</Col><Col name="ParmValue">200</Col></Row><Row><Col name="DataType">2</Col><Col name="parmName">b2</Col><Col name="ParmValue">200</Col></Row><Row><Col name="DataType">2</Col><Col name="parmName">h1</Col><Col name="ParmValue">200</Col></Row><Row><Col name="DataType">2</Col><Col name="parmName">h2</Col><Col name="ParmValue">200</Col></Row><Row><Col name="DataType">1</Col><Col name="parmName">kj3</Col><Col name="ParmValue">C8@100(4)</Col></Row><Row><Col name="DataType">1</Col><Col name="parmName">kj4</Col><Col name="ParmValue">C8@100(4)</Col></Row><Row><Col name="DataType">1</Col><Col name="parmName">lj1</Col><Col name="ParmValue">A6@200</Col></Row><Row><Col name="DataType">1</Col><Col name="parmName">lj2</Col><Col name="ParmValue">A6@200</Col></Row></DataSet>'),
 (1021, 2, 'xh', '2'),
 (1021, 2, 'cc', '2'),
 (1021, 2, 'jmcc', ''),
 (1021, 2, 'qbzj', '8C16'),
 (1021, 2, 'jj', ''),
 (1021, 2, 'bbzbj', ''),
 (1021, 2, 'hbzbj', ''),
 (1021, 2, 'tqd', 'C30'),
 (1021, 2, 'bhc', '20'),
 (1021, 2, 'jdg', '650'),
 (1021, 2, 'dibg', '4.150'),
 (1021, 2, 'dbg', '7.750'),
 (1021, 2, 'cg', '3600'),
 (1021, 2, 'JMLX', '23101'),
 (1021, 2, 'VectorParms', '<DataSet><Field name="ParmID" type="3"/><Field name="VectorID" type="3"/><Field name="DataType" type="3"/><Field name="parmName" type="15"/><Field name="ParmValue" type="15"/><Row><Col name="DataType">2</Col><Col name="parmName">b1</Col><Col name="ParmValue">200</Col></Row><Row><Col name="DataType">2</Col><Col name="parmName">b2</Col><Col name="ParmValue">200</Col></Row><Row><Col name="DataType">2</Col><Col name="parmName">h1</Col><Col name="ParmValue">200</Col></Row><Row><Col name="DataType">2</Col><Col name="parmName">h2</Col><Col name="ParmValue">200</Col></Row><Row><Col name="DataType">1</Col><Col name="parmName">kj3</Col><Col name="ParmValue">C8@100(4)</Col></Row><Row><Col name="DataType">1</Col><Col name="parmName">kj4</Col><Col name="ParmValue">C8@100(4)</Col></Row><Row><Col name="DataType">1</Col><Col name="parmName">lj1</Col><Col name="ParmValue">A6@200</Col></Row><Row><Col name="DataType">1</Col><Col name="parmName">lj2</Col><Col name="ParmValue">A6@200</Col></Row></DataSet>');
