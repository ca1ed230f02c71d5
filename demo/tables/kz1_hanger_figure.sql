-- KZ1's strengthening hanger figure 20001: "zdjqj" 1 with the figure code,
-- "|" and the figure's parameters (2C18 across B and across H, each over
-- the 560 core) in the parameter's invalid-message column.
UPDATE component_parm SET parmvalue = '1', invalid_msg = '20001|<DataSet><Field name="ParmID" type="3"/><Field name="VectorID" type="3"/><Field name="DataType" type="3"/><Field name="parmName" type="15"/><Field name="ParmValue" type="15"/><Row><Col name="DataType">1</Col><Col name="parmName">hxjqj</Col><Col name="ParmValue">2C18</Col></Row><Row><Col name="DataType">1</Col><Col name="parmName">zxjqj</Col><Col name="ParmValue">2C18</Col></Row><Row><Col name="DataType">2</Col><Col name="parmName">L1</Col><Col name="ParmValue">560</Col></Row><Row><Col name="DataType">2</Col><Col name="parmName">L2</Col><Col name="ParmValue">560</Col></Row></DataSet>'
 WHERE com_id = 1002 AND parmname = 'zdjqj';
