-- CT2: a pile cap (type 537) drawn in the CAD drawing on floor 1 (one handle),
-- calculated by the graphic method. Its section (VectorID_Gj 50430) has no
-- wizard flow, so its bars are the drawn rows, one bar kind per input row,
-- each with its count (gs): transverse bars C16, 14 of net length 2400 (at
-- 150 over the 2000 less covers), and longitudinal bars C14, 17 of net
-- length 2000; 1200 deep, cover bhc 40, C30. The section
-- type is both a component parameter, which the cap reads before anything
-- else, and a vector row with the drawn depth, as the drawing writes it.
INSERT INTO component (id, com_type, floor_id, name) VALUES (1083, 537, 1, 'CT2 承台');
INSERT INTO component_drawing (com_id, handles) VALUES (1083, '3C4E');
INSERT INTO component_parm (com_id, seq, parmname, parmvalue, caption, datatype) VALUES
 (1083, 1, 'JCTQD', 'C30', '基础砼强度等级', 1),
 (1083, 2, 'bhc', '40', '保护层', 2),
 (1083, 3, 'VectorID_Gj', '50430', '截面类型', 1);
INSERT INTO component_vector (com_id, seq, parmname, parmvalue, datatype) VALUES
 (1083, 1, 'VectorID_Gj', '50430', 2),
 (1083, 2, 'H', '1200', 2);
INSERT INTO component_input (com_id, row_no, field, value) VALUES
 (1083, 1, 'GJLB', '1'), (1083, 1, 'gjxx', 'C16'), (1083, 1, 'gs', '14'), (1083, 1, 'Ln', '2400'),
 (1083, 2, 'GJLB', '2'), (1083, 2, 'gjxx', 'C14'), (1083, 2, 'gs', '17'), (1083, 2, 'Ln', '2000');
