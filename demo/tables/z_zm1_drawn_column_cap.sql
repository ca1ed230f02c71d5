-- ZM1: a column cap (type 242) drawn in the CAD drawing on floor 2 (one
-- handle), calculated by the graphic method: a variable-angle cap (shape
-- 20511) 1200 × 1200 and 500 thick round a column head of 800, cover 20, C30.
-- Its bars are vector rows: the U-shaped distribution bars kxfbj C10@200 with
-- their length and count formulas, and the punching-shear hoops ytgj A8@100(2).
INSERT INTO component (id, com_type, floor_id, name) VALUES (1085, 242, 2, 'ZM1 柱帽 1200×1200');
INSERT INTO component_drawing (com_id, handles) VALUES (1085, '4B2D');
INSERT INTO component_parm (com_id, seq, parmname, parmvalue, caption, datatype) VALUES
 (1085, 1, 'JCTQD', 'C30', '砼强度等级', 1);
INSERT INTO component_vector (com_id, seq, parmname, parmvalue, datatype, msginfo) VALUES
 (1085, 1, 'VectorID_Gj', '20511', 2, ''),
 (1085, 2, 'B', '1200', 2, ''),
 (1085, 3, 'H', '1200', 2, ''),
 (1085, 4, 'T', '500', 2, ''),
 (1085, 5, 'ZTD', '800', 2, ''),
 (1085, 6, 'bhc', '20', 2, ''),
 (1085, 7, 'kxfbj', 'C10@200', 1, 'B-2*BHC+2*(T-2*BHC)|ceilCount((H-2*BHC)/S)+1'),
 (1085, 8, 'ytgj', 'A8@100(2)', 1, '');
