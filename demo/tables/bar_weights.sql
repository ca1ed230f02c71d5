-- Theoretical weight of a bar, kg/m: 0.00617·d² rounded to three decimals,
-- the same for every grade.
INSERT INTO specific_gravity (jb, d, weight)
WITH grade(jb) AS (VALUES ('A'), ('B'), ('C'), ('D'), ('E')),
     bar(d) AS (VALUES (6), (8), (10), (12), (14), (16), (18), (20), (22), (25), (28), (32))
SELECT jb, d, round(0.00617 * d * d, 3) FROM grade, bar;
