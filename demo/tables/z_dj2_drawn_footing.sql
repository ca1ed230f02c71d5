-- DJ2: an isolated footing (type 524) drawn in the CAD drawing on floor 1 (one
-- handle), calculated by the graphic method. Ordinary section, 2500 long (A,
-- from the length attribute) by 2000 wide (B, from the width attribute), C30,
-- cover bhc 40; bars are shortened to 0.9 of the side from a side of 2500 on.
-- Transverse bottom bars C12@150 along A, longitudinal C12@200 along B.
INSERT INTO component (id, com_type, floor_id, name) VALUES (1084, 524, 1, 'DJ2 独立基础 2500×2000');
INSERT INTO component_drawing (com_id, handles) VALUES (1084, '3A0C');
INSERT INTO component_attr (com_id, seq, name, value, caption) VALUES
 (1084, 1, 'componenttype', '独立基础', '构件类型'),
 (1084, 2, 'length', '2500', '长'),
 (1084, 3, 'width', '2000', '宽'),
 (1084, 4, 'dsljcdsz', '0.9*基础边长', '缩短钢筋长度');
INSERT INTO component_parm (com_id, seq, parmname, parmvalue, caption, datatype) VALUES
 (1084, 1, 'VectorID_Gj', '50301', '截面类型', 1),
 (1084, 2, 'JCTQD', 'C30', '基础砼强度等级', 1),
 (1084, 3, 'bhc', '40', '保护层', 2),
 (1084, 4, 'dsljfwsz', '2500', '缩短钢筋起始边长', 2),
 (1084, 5, 'dsljcdsz', '0.9*Ln', '缩短钢筋长度', 2),
 (1084, 6, 'jchj', 'C12@150', '横向受力筋', 1),
 (1084, 7, 'jczj', 'C12@200', '纵向受力筋', 1);
