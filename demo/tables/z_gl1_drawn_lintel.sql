-- GL1: a lintel (type 142) drawn in the CAD drawing on floor 1 (one handle),
-- calculated by the graphic method. C30, section b x h = 240 x 240, clear
-- opening Ln 1500 on bearings zzk = yzk = 250, cover bhc 20; top bars 2C12,
-- bottom bars 3C14, stirrups A6@150 of 2 legs.
INSERT INTO component (id, com_type, floor_id, name) VALUES (1081, 142, 1, 'GL1 过梁 240×240');
INSERT INTO component_drawing (com_id, handles) VALUES (1081, '2F1A');
INSERT INTO component_parm (com_id, seq, parmname, parmvalue, caption, datatype) VALUES
 (1081, 1, 'TQD', 'C30', '砼强度等级', 1),
 (1081, 2, 'b', '240', '截面宽', 2),
 (1081, 3, 'h', '240', '截面高', 2),
 (1081, 4, 'Ln', '1500', '洞口净宽', 2),
 (1081, 5, 'zzk', '250', '左支座宽', 2),
 (1081, 6, 'yzk', '250', '右支座宽', 2),
 (1081, 7, 'bhc', '20', '保护层', 2),
 (1081, 8, 'stcj', '2C12', '上部纵筋', 1),
 (1081, 9, 'xbtcj', '3C14', '下部纵筋', 1),
 (1081, 10, 'kj', 'A6@150(2)', '箍筋', 1);
