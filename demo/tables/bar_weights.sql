-- Nominal mass of a bar, kg/m, as the bar standards give it (the round
-- figures of 0.00617·d², which is up to 0.2% heavy on the larger bars),
-- the same for every grade.
INSERT INTO specific_gravity (jb, d, weight)
WITH grade(jb) AS (VALUES ('A'), ('B'), ('C'), ('D'), ('E')),
     bar(d, weight) AS (VALUES (6, 0.222), (8, 0.395), (10, 0.617), (12, 0.888), (14, 1.21),
                               (16, 1.58), (18, 2.00), (20, 2.47), (22, 2.98), (25, 3.85),
                               (28, 4.83), (32, 6.31), (36, 7.99), (40, 9.87))
SELECT jb, d, weight FROM grade, bar;
