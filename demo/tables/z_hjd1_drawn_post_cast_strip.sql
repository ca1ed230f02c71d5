-- HJD1: a post-cast strip (type 720) drawn in the CAD drawing on floor 2 (one
-- handle) across the demo slab LB1, calculated by the graphic method. The host
-- hands in one input row per bar of the crossing (comtype 2, a slab): the strip
-- width hjdk 800, bzjc the length the bar runs along (the net length Ln 5400 in
-- the slab for the transverse top bars, the drawn length L 6000 for the top
-- distribution bars) and the drawn length Hc 6000. The crossing parameter bhjd
-- carries the strip's bars of that slab (bar text, length and count formulas)
-- and its vector rows (cover bhc 15, slab thickness bh 120). C30; equal rows of
-- one bar are merged (HBGJ 1).
INSERT INTO component (id, com_type, floor_id, name) VALUES (1082, 720, 2, 'HJD1 后浇带 800');
INSERT INTO component_drawing (com_id, handles) VALUES (1082, '5C1E');
INSERT INTO component_parm (com_id, seq, parmname, parmvalue, caption, datatype, invalid_msg) VALUES
 (1082, 1, 'JCTQD', 'C30', '砼强度等级', 1, ''),
 (1082, 2, 'HBGJ', '1', '合并相同钢筋', 1, ''),
 (1082, 3, 'bhjd', '1', '后浇带与板相交', 1, '<Hjd><Item><DataSet><Field name="GJMC" type="15"/><Field name="GJValue" type="15"/><Field name="LenValue" type="15"/><Field name="SLValue" type="15"/><Row><Col name="GJMC">板内上部横向加强筋</Col><Col name="GJValue">C12@150</Col><Col name="LenValue">HJDK+2*MGZ</Col><Col name="SLValue">ceilCount(Ln/jj)+1</Col></Row><Row><Col name="GJMC">板内纵向上部分布筋</Col><Col name="GJValue">C10@200</Col><Col name="LenValue">L-2*bhc</Col><Col name="SLValue">ceilCount(HJDK/jj)+1</Col></Row></DataSet><DataSet><Field name="parmname" type="15"/><Field name="parmvalue" type="15"/><Row><Col name="parmname">bhc</Col><Col name="parmvalue">15</Col></Row><Row><Col name="parmname">bh</Col><Col name="parmvalue">120</Col></Row></DataSet></Item></Hjd>');
INSERT INTO component_input (com_id, row_no, field, value) VALUES
 (1082, 1, 'comtype', '2'), (1082, 1, 'GJLB', '1'), (1082, 1, 'hjdk', '800'), (1082, 1, 'bzjc', '5400'),
 (1082, 1, 'Hc', '6000'), (1082, 1, 'gs', '1'),
 (1082, 2, 'comtype', '2'), (1082, 2, 'GJLB', '3'), (1082, 2, 'hjdk', '800'), (1082, 2, 'bzjc', '6000'),
 (1082, 2, 'Hc', '6000'), (1082, 2, 'gs', '1');
