-- XGJ1: a linear component (type 901) drawn in the CAD drawing on floor 1 (one
-- handle), calculated by the graphic method. Length Ln 3000, cover bhc 25;
-- longitudinal bars 2C12+2C10 with a bend of 150 at the left end and 200 at the
-- right (X_wzcd 0$150;0$200); one other bar: 4 C8 of figure 64, L 700 and two
-- bends H 150 (L+2*H).
INSERT INTO component (id, com_type, floor_id, name) VALUES (1086, 901, 1, 'XGJ1 线构件');
INSERT INTO component_drawing (com_id, handles) VALUES (1086, '3B1C');
INSERT INTO component_parm (com_id, seq, parmname, parmvalue, caption, datatype) VALUES
 (1086, 1, 'TQD', 'C30', '砼强度等级', 1),
 (1086, 2, 'Ln', '3000', '构件长度', 2),
 (1086, 3, 'bhc', '25', '保护层', 2),
 (1086, 4, 'qbzj', '2C12+2C10', '纵筋', 1),
 (1086, 5, 'X_wzcd', '0$150;0$200', '两端弯折', 1),
 (1086, 6, 'qtgj', '<DataSet><Field name="th" type="3"/><Field name="gj" type="15"/><Field name="JTParms" type="15"/><Field name="JTFormula" type="15"/><Field name="xl" type="3"/><Row><Col name="th">64</Col><Col name="gj">C8</Col><Col name="JTParms">&lt;DataSet&gt;&lt;Field name=&quot;parmName&quot; type=&quot;15&quot;/&gt;&lt;Field name=&quot;ParmValue&quot; type=&quot;15&quot;/&gt;&lt;Row&gt;&lt;Col name=&quot;parmName&quot;&gt;L&lt;/Col&gt;&lt;Col name=&quot;ParmValue&quot;&gt;700&lt;/Col&gt;&lt;/Row&gt;&lt;Row&gt;&lt;Col name=&quot;parmName&quot;&gt;H&lt;/Col&gt;&lt;Col name=&quot;ParmValue&quot;&gt;150&lt;/Col&gt;&lt;/Row&gt;&lt;/DataSet&gt;</Col><Col name="JTFormula">L+2*H</Col><Col name="xl">4</Col></Row></DataSet>', '其它钢筋', 1);
