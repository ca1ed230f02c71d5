-- Schema of a Tavrin17 project database (SQLite).
--
-- The file is a chain of steps, each starting with a line "-- @version N". A new
-- project runs every step in order; a project of version K runs the steps above
-- K when it is opened, all of them in one transaction; each records N in
-- tv_project ('schema_version'). Never edit a released step: add a new one.
--
-- Conventions: lengths in mm, elevations and heights in m, weights in kg.
-- Names of columns that the engine reads as data-set fields are the engine's own
-- (lcmc, combinedzs, GJLB, ...); the others are plain English.

-- @version 1
CREATE TABLE tv_project (
    name  TEXT PRIMARY KEY,
    value TEXT NOT NULL
);
INSERT INTO tv_project (name, value) VALUES ('format', 'Tavrin17 project');

-- Floors, in the order of seq (then id).
CREATE TABLE floor (
    id    INTEGER PRIMARY KEY,
    lcmc  TEXT NOT NULL,                  -- name: "3", or a standard floor "2~5"
    seq   INTEGER NOT NULL DEFAULT 0,
    bg    REAL NOT NULL DEFAULT 0,        -- bottom elevation, m
    cg    REAL NOT NULL DEFAULT 0,        -- storey height, m
    ldmbg REAL NOT NULL DEFAULT 0         -- ground elevation, m
);

CREATE TABLE component (
    id       INTEGER PRIMARY KEY,
    com_type INTEGER NOT NULL CHECK (com_type BETWEEN 100 AND 999),
    floor_id INTEGER REFERENCES floor(id),
    name     TEXT NOT NULL DEFAULT ''
);
CREATE INDEX component_floor ON component(floor_id);

-- Field layout of the input rows of a type code, or of every code of a family
-- when com_type is the family digit (1 to 9). field_type: 3 integer, 6 real,
-- 15 (or 1) text. Fields the rows use without a layout entry are text.
CREATE TABLE input_layout (
    com_type   INTEGER NOT NULL,
    seq        INTEGER NOT NULL DEFAULT 0,
    field      TEXT NOT NULL COLLATE NOCASE,
    field_type INTEGER NOT NULL DEFAULT 15 CHECK (field_type IN (1, 3, 6, 15)),
    PRIMARY KEY (com_type, field)
);

-- Input rows of a component (spans of a beam, floors of a column, ...): one row
-- per (row, field). Field names ignore ASCII case, as the engine's data sets do.
CREATE TABLE component_input (
    com_id INTEGER NOT NULL REFERENCES component(id) ON DELETE CASCADE,
    row_no INTEGER NOT NULL CHECK (row_no >= 1),
    field  TEXT NOT NULL COLLATE NOCASE,
    value  TEXT,
    PRIMARY KEY (com_id, row_no, field)
);

-- Rebar settings shared by the components of a family (0: every family):
-- anchorage and lap values, hooks, stirrup rules... A component's own
-- parameter of the same name overrides them.
-- datatype: how the value reaches a script (2 and 5 number, 3, 4 formula,
-- others text); parmtype: 0 plain, 1 and 2 attribute references, 3 setting.
CREATE TABLE rebar_setting (
    family      INTEGER NOT NULL DEFAULT 0 CHECK (family BETWEEN 0 AND 9),
    seq         INTEGER NOT NULL DEFAULT 0,
    parmname    TEXT NOT NULL,
    parmvalue   TEXT NOT NULL DEFAULT '',
    caption     TEXT NOT NULL DEFAULT '',
    datatype    INTEGER NOT NULL DEFAULT 1,
    parmtype    INTEGER NOT NULL DEFAULT 3,
    exp         TEXT NOT NULL DEFAULT '',
    invalid_msg TEXT NOT NULL DEFAULT '',
    UNIQUE (family, parmname)
);

-- A component's own parameters, in the order of seq (then insertion).
-- hide = 1 with sub_com_type <> 0 marks a parameter of a sub-component.
CREATE TABLE component_parm (
    com_id       INTEGER NOT NULL REFERENCES component(id) ON DELETE CASCADE,
    seq          INTEGER NOT NULL DEFAULT 0,
    parmname     TEXT NOT NULL,
    parmvalue    TEXT NOT NULL DEFAULT '',
    caption      TEXT NOT NULL DEFAULT '',
    datatype     INTEGER NOT NULL DEFAULT 1,
    parmtype     INTEGER NOT NULL DEFAULT 0,
    exp          TEXT NOT NULL DEFAULT '',
    invalid_msg  TEXT NOT NULL DEFAULT '',
    hide         INTEGER NOT NULL DEFAULT 0,
    sub_com_type INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX component_parm_com ON component_parm(com_id, seq);

-- Attributes of a component from the model (width, length, display texts).
CREATE TABLE component_attr (
    com_id  INTEGER NOT NULL REFERENCES component(id) ON DELETE CASCADE,
    seq     INTEGER NOT NULL DEFAULT 0,
    name    TEXT NOT NULL,
    value   TEXT NOT NULL DEFAULT '',
    caption TEXT NOT NULL DEFAULT '',
    UNIQUE (com_id, name)
);

-- Vector (shape) parameters of a drawn component.
CREATE TABLE component_vector (
    com_id    INTEGER NOT NULL REFERENCES component(id) ON DELETE CASCADE,
    seq       INTEGER NOT NULL DEFAULT 0,
    parmname  TEXT NOT NULL,
    parmvalue TEXT NOT NULL DEFAULT '',
    datatype  INTEGER NOT NULL DEFAULT 2,
    msginfo   TEXT NOT NULL DEFAULT ''
);
CREATE INDEX component_vector_com ON component_vector(com_id, seq);

-- Rebar setup: stirrup composition of a combined leg count ("4" → "2*2").
CREATE TABLE gj_setup (
    combinedzs   TEXT PRIMARY KEY,
    combinedType TEXT NOT NULL
);

-- Steel diagrams (figures): length formula, stirrup flag, parameter names.
CREATE TABLE steel_diagram (
    id      INTEGER PRIMARY KEY,
    name    TEXT NOT NULL DEFAULT '',
    formula TEXT NOT NULL DEFAULT '',
    is_gj   INTEGER NOT NULL DEFAULT 0 CHECK (is_gj IN (0, 1))
);
CREATE TABLE steel_diagram_parm (
    diagram_id INTEGER NOT NULL REFERENCES steel_diagram(id) ON DELETE CASCADE,
    seq        INTEGER NOT NULL,
    parmname   TEXT NOT NULL,
    PRIMARY KEY (diagram_id, seq)
);

-- Theoretical weight per metre (kg/m) by grade letter and diameter (mm).
CREATE TABLE specific_gravity (
    jb     TEXT NOT NULL CHECK (jb BETWEEN 'A' AND 'G' AND length(jb) = 1),
    d      REAL NOT NULL CHECK (d > 0),
    weight REAL NOT NULL CHECK (weight > 0),
    PRIMARY KEY (jb, d)
);

-- Lap-form settings: diameter range "lo-hi" (zjfw) → lap form (value), by floor
-- and type code; a NULL floor or type applies to every floor or type.
CREATE TABLE lap_form (
    floor_id INTEGER REFERENCES floor(id) ON DELETE CASCADE,
    com_type INTEGER,
    seq      INTEGER NOT NULL DEFAULT 0,
    zjfw     TEXT NOT NULL,
    value    TEXT NOT NULL
);
CREATE INDEX lap_form_key ON lap_form(floor_id, com_type, seq);

-- Concrete grades of the quantity model → grades of the rebar rules.
CREATE TABLE concrete_grade_map (
    sl_grade TEXT PRIMARY KEY,
    gj_grade TEXT NOT NULL
);

-- Rule scripts by key ("平法宏\L.js").
CREATE TABLE macro (
    key     TEXT PRIMARY KEY COLLATE NOCASE,
    content TEXT NOT NULL
);

-- Result rows of the component method: the whole result data set of each
-- component, in its order (row_no from 1). One column per result field.
CREATE TABLE result_row (
    com_id     INTEGER NOT NULL REFERENCES component(id) ON DELETE CASCADE,
    row_no     INTEGER NOT NULL CHECK (row_no >= 1),
    GJLB       TEXT,       -- rebar name
    GJJB       TEXT,       -- grade letter
    ZJ         REAL,       -- diameter, mm
    GS         REAL,       -- count
    JSGS       TEXT,       -- length formula
    JTGS       INTEGER,    -- joints
    DJ         TEXT,       -- lap
    CD         REAL,       -- length of one bar, mm
    ZZ         REAL,       -- total weight, kg
    GSMS       TEXT,       -- count description
    TH         INTEGER,    -- figure number
    JT         INTEGER,    -- diagram
    JTParms    TEXT,       -- diagram parameters (XML)
    JTFormula  TEXT,       -- diagram formula
    WG         TEXT,       -- hook
    GJLX       TEXT,       -- bar type
    TQD        TEXT,       -- concrete grade
    INDEX0     INTEGER,
    INDEX1     INTEGER,    -- rebar category
    INDEX2     INTEGER,    -- span or floor + 1
    resulttype TEXT,       -- "0" plane notation, "1" wizard, "2" kept over recalculation
    DJXS       INTEGER,    -- lap form
    errortype  TEXT,       -- "1": a value not above 0
    cc         INTEGER,    -- floor id
    ccAmount   INTEGER,    -- floor multiplier
    PRIMARY KEY (com_id, row_no)
);

-- Result rows of the graphic method, stamped with floor, component and CAD handle.
CREATE TABLE graphic_result_row (
    id         INTEGER PRIMARY KEY,
    GJLB       TEXT,
    GJJB       TEXT,
    ZJ         REAL,
    GS         REAL,
    JSGS       TEXT,
    JTGS       INTEGER,
    DJ         TEXT,
    CD         REAL,
    ZZ         REAL,
    GSMS       TEXT,
    TH         INTEGER,
    JT         INTEGER,
    JTParms    TEXT,
    JTFormula  TEXT,
    WG         TEXT,
    GJLX       TEXT,
    TQD        TEXT,
    INDEX0     INTEGER,
    INDEX1     INTEGER,
    INDEX2     INTEGER,
    resulttype TEXT,
    DJXS       INTEGER,
    errortype  TEXT,
    cc         INTEGER,
    ccAmount   INTEGER,
    floorid    INTEGER,
    comid      INTEGER NOT NULL REFERENCES component(id) ON DELETE CASCADE,
    cadhandle  TEXT,
    Positions  TEXT,
    TopAxis    INTEGER,
    ButtonAxis INTEGER,
    RightAxis  INTEGER,
    LeftAxis   INTEGER
);
CREATE INDEX graphic_result_row_com ON graphic_result_row(comid, floorid);

-- @version 2
-- Foundation tables: precast-pile meshes, regional standard pile caps and the
-- drawing numbers of standard shapes.
CREATE TABLE wp_mesh (
    parmtype  TEXT NOT NULL,              -- mesh number
    seq       INTEGER NOT NULL DEFAULT 0,
    parmName  TEXT NOT NULL,
    ParmValue TEXT NOT NULL DEFAULT '',
    DataType  INTEGER NOT NULL DEFAULT 2
);
CREATE INDEX wp_mesh_type ON wp_mesh(parmtype, seq);

CREATE TABLE bzct_zj (
    ctbh  TEXT PRIMARY KEY,
    zdbbc TEXT, zjj TEXT, bp TEXT, l1 TEXT, l2 TEXT, h1 TEXT, h2 TEXT,
    gj1   TEXT, gj2 TEXT, gj3 TEXT, gj4 TEXT
);

CREATE TABLE bzct_js (
    dzfl   TEXT, fzbc TEXT, zxfzbc TEXT,
    A      TEXT, A1 TEXT, A2 TEXT, B TEXT, C TEXT, C1 TEXT, C2 TEXT,
    H      TEXT, H1 TEXT, H2 TEXT,
    gj1    TEXT, gj2 TEXT, gj3 TEXT
);

CREATE TABLE vector_graph (
    vector_id INTEGER PRIMARY KEY,
    ct_number INTEGER NOT NULL            -- drawing number of a standard pile cap
);

-- @version 3
-- Drawn components: a component with a row here was drawn in the CAD drawing
-- and is calculated by the graphic method; handles are the CAD handles of its
-- drawn entities joined by ";".
CREATE TABLE component_drawing (
    com_id  INTEGER PRIMARY KEY REFERENCES component(id) ON DELETE CASCADE,
    handles TEXT NOT NULL CHECK (handles <> '')
);

-- @version 4
-- A component's rows go with it, whatever program deletes it: other programs
-- (the sqlite3 shell among them) open a project with foreign keys off, and a
-- trigger works either way.
CREATE TRIGGER component_rows_go_with_it AFTER DELETE ON component
BEGIN
    DELETE FROM component_input WHERE com_id = OLD.id;
    DELETE FROM component_parm WHERE com_id = OLD.id;
    DELETE FROM component_attr WHERE com_id = OLD.id;
    DELETE FROM component_vector WHERE com_id = OLD.id;
    DELETE FROM component_drawing WHERE com_id = OLD.id;
    DELETE FROM result_row WHERE com_id = OLD.id;
    DELETE FROM graphic_result_row WHERE comid = OLD.id;
END;

-- @version 5
-- What a row was calculated with besides its floor and multiplier (cc,
-- ccAmount): the floor its component stood on, and the name floor cc had then.
-- The bill checks each row against the floors of today and names what a stale
-- row was calculated for. Written by the save, never read by the calculation.
ALTER TABLE result_row ADD COLUMN component_floor INTEGER;
ALTER TABLE result_row ADD COLUMN floor_name TEXT;
ALTER TABLE graphic_result_row ADD COLUMN component_floor INTEGER;
ALTER TABLE graphic_result_row ADD COLUMN floor_name TEXT;

-- @version 6
-- Rows carried over by the upgrade to version 5 kept no floor: they get the
-- floors of this moment, so that a floor renamed from now on shows on them as
-- on rows saved since (a column's storey rows carry no multiplier that would
-- show it). A row whose floor the project does not have keeps no name, and
-- its component is asked to be calculated again.
UPDATE result_row SET
    component_floor = (SELECT COALESCE(floor_id, 0) FROM component WHERE id = result_row.com_id),
    floor_name = (SELECT lcmc FROM floor WHERE id = result_row.cc)
WHERE component_floor IS NULL AND floor_name IS NULL;
UPDATE graphic_result_row SET
    component_floor = floorid,
    floor_name = (SELECT lcmc FROM floor WHERE id = graphic_result_row.cc)
WHERE component_floor IS NULL AND floor_name IS NULL;

-- How each component's last calculation went, written by the save in the
-- transaction of its rows, so that the two always agree: 'whole' calculated
-- whole; 'short' calculated with failures (failed rule-script runs, values or
-- bar texts its readers could not read, error rows: its rows may be short);
-- 'refused' not calculated at all, reason says why, no rows kept; 'skipped'
-- no calculation for its type. No row: not calculated since it was made.
-- changed = 1: the component's own data has changed since.
CREATE TABLE component_calc (
    com_id  INTEGER PRIMARY KEY REFERENCES component(id) ON DELETE CASCADE,
    state   TEXT NOT NULL CHECK (state IN ('whole', 'short', 'refused', 'skipped')),
    reason  TEXT NOT NULL DEFAULT '',
    changed INTEGER NOT NULL DEFAULT 0 CHECK (changed IN (0, 1))
);

-- A project calculated before kept no states: a component with rows of a
-- calculation counts as calculated whole.
INSERT INTO component_calc (com_id, state)
SELECT c.id, 'whole' FROM component c
WHERE EXISTS (SELECT 1 FROM result_row r WHERE r.com_id = c.id AND COALESCE(CAST(r.resulttype AS TEXT), '') <> '2')
   OR EXISTS (SELECT 1 FROM graphic_result_row g WHERE g.comid = c.id AND COALESCE(CAST(g.resulttype AS TEXT), '') <> '2');

DROP TRIGGER IF EXISTS component_rows_go_with_it;
CREATE TRIGGER component_rows_go_with_it AFTER DELETE ON component
BEGIN
    DELETE FROM component_input WHERE com_id = OLD.id;
    DELETE FROM component_parm WHERE com_id = OLD.id;
    DELETE FROM component_attr WHERE com_id = OLD.id;
    DELETE FROM component_vector WHERE com_id = OLD.id;
    DELETE FROM component_drawing WHERE com_id = OLD.id;
    DELETE FROM result_row WHERE com_id = OLD.id;
    DELETE FROM graphic_result_row WHERE comid = OLD.id;
    DELETE FROM component_calc WHERE com_id = OLD.id;
END;

-- A component whose own data changes, by whatever program, is no longer what
-- it was calculated from. Neither a calculation nor a save writes these tables.
CREATE TRIGGER component_changed AFTER UPDATE OF com_type, floor_id ON component
BEGIN
    UPDATE component_calc SET changed = 1 WHERE com_id = NEW.id;
END;
CREATE TRIGGER component_input_added AFTER INSERT ON component_input
BEGIN
    UPDATE component_calc SET changed = 1 WHERE com_id = NEW.com_id;
END;
CREATE TRIGGER component_input_changed AFTER UPDATE ON component_input
BEGIN
    UPDATE component_calc SET changed = 1 WHERE com_id IN (OLD.com_id, NEW.com_id);
END;
CREATE TRIGGER component_input_removed AFTER DELETE ON component_input
BEGIN
    UPDATE component_calc SET changed = 1 WHERE com_id = OLD.com_id;
END;
CREATE TRIGGER component_parm_added AFTER INSERT ON component_parm
BEGIN
    UPDATE component_calc SET changed = 1 WHERE com_id = NEW.com_id;
END;
CREATE TRIGGER component_parm_changed AFTER UPDATE ON component_parm
BEGIN
    UPDATE component_calc SET changed = 1 WHERE com_id IN (OLD.com_id, NEW.com_id);
END;
CREATE TRIGGER component_parm_removed AFTER DELETE ON component_parm
BEGIN
    UPDATE component_calc SET changed = 1 WHERE com_id = OLD.com_id;
END;
CREATE TRIGGER component_attr_added AFTER INSERT ON component_attr
BEGIN
    UPDATE component_calc SET changed = 1 WHERE com_id = NEW.com_id;
END;
CREATE TRIGGER component_attr_changed AFTER UPDATE ON component_attr
BEGIN
    UPDATE component_calc SET changed = 1 WHERE com_id IN (OLD.com_id, NEW.com_id);
END;
CREATE TRIGGER component_attr_removed AFTER DELETE ON component_attr
BEGIN
    UPDATE component_calc SET changed = 1 WHERE com_id = OLD.com_id;
END;
CREATE TRIGGER component_vector_added AFTER INSERT ON component_vector
BEGIN
    UPDATE component_calc SET changed = 1 WHERE com_id = NEW.com_id;
END;
CREATE TRIGGER component_vector_changed AFTER UPDATE ON component_vector
BEGIN
    UPDATE component_calc SET changed = 1 WHERE com_id IN (OLD.com_id, NEW.com_id);
END;
CREATE TRIGGER component_vector_removed AFTER DELETE ON component_vector
BEGIN
    UPDATE component_calc SET changed = 1 WHERE com_id = OLD.com_id;
END;
CREATE TRIGGER component_drawing_added AFTER INSERT ON component_drawing
BEGIN
    UPDATE component_calc SET changed = 1 WHERE com_id = NEW.com_id;
END;
CREATE TRIGGER component_drawing_changed AFTER UPDATE ON component_drawing
BEGIN
    UPDATE component_calc SET changed = 1 WHERE com_id IN (OLD.com_id, NEW.com_id);
END;
CREATE TRIGGER component_drawing_removed AFTER DELETE ON component_drawing
BEGIN
    UPDATE component_calc SET changed = 1 WHERE com_id = OLD.com_id;
END;

-- @version 7
-- A calculation records, with its state, a print (SHA-256) of each group of
-- inputs it read (CInputFingerprint): the component's own rows and the
-- project-wide tables. The bill compares them with today's, so that a change
-- by any program or SQL form shows, and one undone does not. The change
-- triggers go: they saw only the changes someone thought of.
-- changed = 1 now says its inputs changed while it was calculated (or, carried
-- over from version 6, since).
DROP TRIGGER IF EXISTS component_changed;
DROP TRIGGER IF EXISTS component_input_added;
DROP TRIGGER IF EXISTS component_input_changed;
DROP TRIGGER IF EXISTS component_input_removed;
DROP TRIGGER IF EXISTS component_parm_added;
DROP TRIGGER IF EXISTS component_parm_changed;
DROP TRIGGER IF EXISTS component_parm_removed;
DROP TRIGGER IF EXISTS component_attr_added;
DROP TRIGGER IF EXISTS component_attr_changed;
DROP TRIGGER IF EXISTS component_attr_removed;
DROP TRIGGER IF EXISTS component_vector_added;
DROP TRIGGER IF EXISTS component_vector_changed;
DROP TRIGGER IF EXISTS component_vector_removed;
DROP TRIGGER IF EXISTS component_drawing_added;
DROP TRIGGER IF EXISTS component_drawing_changed;
DROP TRIGGER IF EXISTS component_drawing_removed;
ALTER TABLE component_calc ADD COLUMN inputs TEXT;
-- A component held whole and unchanged was calculated from what it has today.
UPDATE component_calc SET inputs = tv_input_prints(com_id) WHERE state = 'whole' AND changed = 0;

-- @version 8
-- A component's last calculation is one state: 'changed' (its inputs changed
-- while it was calculated; carried over from version 6, since) takes the place
-- of the flag version 6 kept beside the state, so that no reader can take the
-- state without it. The table is made again for its new check; the trigger
-- that takes a component's rows along names it, and is made again with it.
DROP TRIGGER IF EXISTS component_rows_go_with_it;
CREATE TABLE component_calc_v8 (
    com_id  INTEGER PRIMARY KEY REFERENCES component(id) ON DELETE CASCADE,
    state   TEXT NOT NULL CHECK (state IN ('whole', 'short', 'refused', 'skipped', 'changed')),
    reason  TEXT NOT NULL DEFAULT '',
    inputs  TEXT
);
INSERT INTO component_calc_v8 (com_id, state, reason, inputs)
SELECT com_id, CASE WHEN changed = 1 THEN 'changed' ELSE state END, reason, inputs FROM component_calc;
DROP TABLE component_calc;
ALTER TABLE component_calc_v8 RENAME TO component_calc;
CREATE TRIGGER component_rows_go_with_it AFTER DELETE ON component
BEGIN
    DELETE FROM component_input WHERE com_id = OLD.id;
    DELETE FROM component_parm WHERE com_id = OLD.id;
    DELETE FROM component_attr WHERE com_id = OLD.id;
    DELETE FROM component_vector WHERE com_id = OLD.id;
    DELETE FROM component_drawing WHERE com_id = OLD.id;
    DELETE FROM result_row WHERE com_id = OLD.id;
    DELETE FROM graphic_result_row WHERE comid = OLD.id;
    DELETE FROM component_calc WHERE com_id = OLD.id;
END;

-- @version 9
-- The engine that made each calculation (CEngineIdentity: a hash of its
-- sources, made by the build): bill and results hold only today's engine's
-- calculations whole. A calculation carried over from an earlier version
-- names none, and is held by nobody until it is calculated again: the change
-- flags of version 6 missed edits, and the engines before read texts that
-- today's refuses.
ALTER TABLE component_calc ADD COLUMN engine TEXT;

-- @version 10
-- The parts of bar texts a calculation left unread: a part its item's
-- notation writes and the item does not use or hand on ("the second spacing
-- 200 is not read by this item"). The component calculates as its items read
-- it; calc, bill and results name each part, one line each, in the order met.
ALTER TABLE component_calc ADD COLUMN unread TEXT NOT NULL DEFAULT '';

-- @version 11
-- A print (SHA-256) of the rows each calculation left its component
-- (CInputFingerprint::ComputeRows), saved with its state: bill and results
-- compare it with today's rows, so that a row another program changed, added
-- or deleted since is named, and one written again as it was is not. A
-- calculation carried over from an earlier version keeps none: another
-- engine made it, and nobody vouches for its rows until it is calculated
-- again.
ALTER TABLE component_calc ADD COLUMN rows_print TEXT;
