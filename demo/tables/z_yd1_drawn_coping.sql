-- YD1: a coping (type 723) of the rectangular section type 1 (VectorID_Gj
-- 81305) drawn on floor 2 (one handle), calculated by the graphic method, in
-- two segments: Ln 3000 with free ends (zzlx 0) and Ln 2000 meeting other
-- copings at both ends (zzlx 3). Width b 300, cover bhc 20; main bars 3C10,
-- distribution bars A6@200; one other bar of the whole coping: 2 straight C8
-- of L 1000.
INSERT INTO component (id, com_type, floor_id, name) VALUES (1087, 723, 2, 'YD1 压顶');
INSERT INTO component_drawing (com_id, handles) VALUES (1087, '3B2D');
INSERT INTO component_vector (com_id, seq, parmname, parmvalue, datatype) VALUES
 (1087, 1, 'VectorID_Gj', '81305', 2);
INSERT INTO component_parm (com_id, seq, parmname, parmvalue, caption, datatype) VALUES
 (1087, 1, 'TQD', 'C30', '砼强度等级', 1),
 (1087, 2, 'b', '300', '压顶宽', 2),
 (1087, 3, 'bhc', '20', '保护层', 2),
 (1087, 4, 'zj', '3C10', '主筋', 1),
 (1087, 5, 'fbj', 'A6@200', '分布筋', 1),
 (1087, 6, 'qtgj', '<DataSet><Field name="th" type="3"/><Field name="gj" type="15"/><Field name="JTParms" type="15"/><Field name="JTFormula" type="15"/><Field name="xl" type="3"/><Row><Col name="th">1</Col><Col name="gj">C8</Col><Col name="JTParms">&lt;DataSet&gt;&lt;Field name=&quot;parmName&quot; type=&quot;15&quot;/&gt;&lt;Field name=&quot;ParmValue&quot; type=&quot;15&quot;/&gt;&lt;Row&gt;&lt;Col name=&quot;parmName&quot;&gt;L&lt;/Col&gt;&lt;Col name=&quot;ParmValue&quot;&gt;1000&lt;/Col&gt;&lt;/Row&gt;&lt;/DataSet&gt;</Col><Col name="JTFormula">L</Col><Col name="xl">2</Col></Row></DataSet>', '其它钢筋', 1);
INSERT INTO component_input (com_id, row_no, field, value) VALUES
 (1087, 1, 'Ln', '3000'), (1087, 1, 'zzlx', '0'),
 (1087, 2, 'Ln', '2000'), (1087, 2, 'zzlx', '3');
