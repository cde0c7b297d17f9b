-- The program's databases. The build makes Data/Ombrel_data.mdb from this
-- script, and Data/Filters_Data.mdb from its `filters` table. The program
-- never creates or alters a table at run time.
PRAGMA application_id = 1212238934;

-- Lotteries the user can choose from.
CREATE TABLE lottery (
  Groups        TEXT,
  Country_State TEXT,
  Lottery_Name  TEXT,
  "From"        INTEGER,
  "Match"       INTEGER,
  Bouns         INTEGER,
  Lottery_File  TEXT
);

-- The page of tickets on show.
CREATE TABLE Tickets (
  ID      INTEGER,
  Tickets TEXT,
  Tag     TEXT
);

-- Filter conditions, one row per condition kind.
CREATE TABLE filters (
  ID                INTEGER,
  Checked           TEXT,
  Condition_Caption TEXT,
  Condition         TEXT,
  Condition_Type    TEXT,
  Condition_Tag     TEXT,
  Condition_Memo    TEXT,
  IncludePos        TEXT,
  HoldRemove        TEXT,
  Condition_Name    TEXT,
  Remark            TEXT
);

-- BEGIN tables of the condition values and statistics
-- Frequency table of a charted series: one row
-- per distinct value, then the summary rows "Total", "Max Frequency",
-- "Min Frequency", "Max", "Min", "Average". Fields are used by position and
-- written as text: value, count, share, skip list, average skip, current skip,
-- and a seventh field that is never written and hidden in every grid.
CREATE TABLE tmp (
  "Value"      TEXT,
  Frequency    TEXT,
  Percent      TEXT,
  Skips        TEXT,
  Average_Skip TEXT,
  Current_Skip TEXT,
  Remark       TEXT
);

-- The filter assistant's range of drawings, in drawings-file
-- order: [0] the drawing's label (date), [1] its numbers text, untrimmed.
CREATE TABLE tmpDrawings (
  Drawing_Date    TEXT,
  Drawing_Numbers TEXT
);
-- END tables of the condition values and statistics

-- BEGIN tables of the prediction window
-- The verification of the prediction, one row per verified drawing in the
-- order verified; every value is written as text.
CREATE TABLE Validation (
  Verification   TEXT,
  Drawings       TEXT,
  PerdictionPos1 TEXT,
  PerdictionPos2 TEXT,
  PerdictionPos3 TEXT,
  PerdictionPos4 TEXT,
  CorrectNumbers TEXT,
  CorrectCount   TEXT
);

-- Opened by the prediction window's Predictor page; no rows are read or written.
CREATE TABLE perdiction (
  Position           TEXT,
  Prediction_Numbers TEXT
);

-- Shared with the statistics window's "Drawings Distributing" page (one
-- definition is kept): [0] the drawing's label ("Next Drawing" in the marks row
-- the prediction window adds), [1] its numbers text, then 80 cells, the cell of
-- digit d of the g-th shown position (g from 1) being G<g>_<d>, field
-- 2 + 10 (g - 1) + d. Every field is written as text.
CREATE TABLE DrawingsDistributing (
  Drawing TEXT,
  Numbers TEXT,
  G1_0 TEXT, G1_1 TEXT, G1_2 TEXT, G1_3 TEXT, G1_4 TEXT, G1_5 TEXT, G1_6 TEXT, G1_7 TEXT, G1_8 TEXT, G1_9 TEXT,
  G2_0 TEXT, G2_1 TEXT, G2_2 TEXT, G2_3 TEXT, G2_4 TEXT, G2_5 TEXT, G2_6 TEXT, G2_7 TEXT, G2_8 TEXT, G2_9 TEXT,
  G3_0 TEXT, G3_1 TEXT, G3_2 TEXT, G3_3 TEXT, G3_4 TEXT, G3_5 TEXT, G3_6 TEXT, G3_7 TEXT, G3_8 TEXT, G3_9 TEXT,
  G4_0 TEXT, G4_1 TEXT, G4_2 TEXT, G4_3 TEXT, G4_4 TEXT, G4_5 TEXT, G4_6 TEXT, G4_7 TEXT, G4_8 TEXT, G4_9 TEXT,
  G5_0 TEXT, G5_1 TEXT, G5_2 TEXT, G5_3 TEXT, G5_4 TEXT, G5_5 TEXT, G5_6 TEXT, G5_7 TEXT, G5_8 TEXT, G5_9 TEXT,
  G6_0 TEXT, G6_1 TEXT, G6_2 TEXT, G6_3 TEXT, G6_4 TEXT, G6_5 TEXT, G6_6 TEXT, G6_7 TEXT, G6_8 TEXT, G6_9 TEXT,
  G7_0 TEXT, G7_1 TEXT, G7_2 TEXT, G7_3 TEXT, G7_4 TEXT, G7_5 TEXT, G7_6 TEXT, G7_7 TEXT, G7_8 TEXT, G7_9 TEXT,
  G8_0 TEXT, G8_1 TEXT, G8_2 TEXT, G8_3 TEXT, G8_4 TEXT, G8_5 TEXT, G8_6 TEXT, G8_7 TEXT, G8_8 TEXT, G8_9 TEXT
);
-- END tables of the prediction window

-- BEGIN tables of the winnings check and the tickets numbers statistics
-- Winning tickets of the last winnings check, in tickets-file order: the win
-- number (1 for the first winner), the ticket's ordinal in the tickets file,
-- and its numbers, each followed by one blank. Written by position.
CREATE TABLE CheckWinning (
  Win_No    INTEGER,
  Ticket_No INTEGER,
  Tickets   TEXT
);

-- Counts of one-, two- or three-digit combinations over the tickets: the
-- combination's place in lexicographic order, its digits joined by blanks,
-- how many tickets hold it, and its share of all matches ("12.50%").
-- Written by position; the grid filters on AppearCount > 0.
CREATE TABLE nsStat (
  ID          INTEGER,
  Numbers     TEXT,
  AppearCount INTEGER,
  Percent     TEXT
);
-- END tables of the winnings check and the tickets numbers statistics

-- BEGIN tables of the filtering run
-- The report of the last finished filtering run: one row per filter (its
-- number, caption and the tickets that did not satisfy it), a separator row,
-- then "Total Selected", "Total Tickets", "Total Passed" and "Total Filtered
-- Out" (no number). Written and read by position, as text, in insertion order.
CREATE TABLE FilterReport (
  Filter_No   TEXT,
  Filter_Name TEXT,
  Tickets     TEXT
);
-- END tables of the filtering run

-- BEGIN shipped filters rows
-- One row per condition kind: ID, Checked, Condition_Caption, Condition, Condition_Type,
-- Condition_Tag, Condition_Memo, IncludePos, HoldRemove, Condition_Name, Remark.
-- Storage type 1: plain value list; 2: items by sub-kind; 3: items read by the caption.
INSERT INTO filters VALUES (1, '0', 'Odd', '', '1', '1', '', '', '1', 'Odd', '');
INSERT INTO filters VALUES (2, '0', 'Even', '', '1', '2', '', '', '1', 'Even', '');
INSERT INTO filters VALUES (3, '0', 'High', '', '1', '3', '', '', '1', 'High', '');
INSERT INTO filters VALUES (4, '0', 'Low', '', '1', '4', '', '', '1', 'Low', '');
INSERT INTO filters VALUES (5, '0', 'Prime', '', '1', '5', '', '', '1', 'Prime', '');
INSERT INTO filters VALUES (6, '0', 'Number Sum', '', '1', '6', '', '', '1', 'Number Sum', '');
INSERT INTO filters VALUES (7, '0', 'Average Value', '', '1', '7', '', '', '1', 'Average Value', '');
INSERT INTO filters VALUES (8, '0', 'The Unit Number Sum', '', '1', '8', '', '', '1', 'The Unit Number Sum', '');
INSERT INTO filters VALUES (9, '0', 'The Unit Number Different', '', '1', '9', '', '', '1', 'The Unit Number Different', '');
INSERT INTO filters VALUES (10, '0', 'Successive', '', '1', '10', '', '', '1', 'Successive', '');
INSERT INTO filters VALUES (11, '0', 'Successive Groups', '', '1', '11', '', '', '1', 'Successive Groups', '');
INSERT INTO filters VALUES (12, '0', 'Odd Successive', '', '1', '12', '', '', '1', 'Odd Successive', '');
INSERT INTO filters VALUES (13, '0', 'Even Successive', '', '1', '13', '', '', '1', 'Even Successive', '');
INSERT INTO filters VALUES (14, '0', 'Minimum Number', '', '1', '14', '', '', '1', 'Minimum Number', '');
INSERT INTO filters VALUES (15, '0', 'Maximum Number', '', '1', '15', '', '', '1', 'Maximum Number', '');
INSERT INTO filters VALUES (16, '0', 'First-Last Distance', '', '1', '16', '', '', '1', 'First-Last Distance', '');
INSERT INTO filters VALUES (17, '0', 'Max Distance', '', '1', '17', '', '', '1', 'Max Distance', '');
INSERT INTO filters VALUES (18, '0', 'Smallest Distance', '', '1', '18', '', '', '1', 'Smallest Distance', '');
INSERT INTO filters VALUES (19, '0', 'Different Distance', '', '1', '19', '', '', '1', 'Different Distance', '');
INSERT INTO filters VALUES (20, '0', 'AC', '', '1', '20', '', '', '1', 'AC', '');
INSERT INTO filters VALUES (21, '0', 'Same Last Drawn', '', '1', '21', '', '', '1', 'Same Last Drawn', '');
INSERT INTO filters VALUES (22, '0', 'Adv Number Count', '', '2', '22', '', '', '1', 'Adv Number Count', '');
INSERT INTO filters VALUES (23, '0', 'Adv Number Sum', '', '2', '23', '', '', '1', 'Adv Number Sum', '');
INSERT INTO filters VALUES (24, '0', 'Successive Number Filter', '', '2', '24', '', '', '1', 'Successive Number Filter', '');
INSERT INTO filters VALUES (25, '0', 'Range Filter', '', '3', '25', '', '', '1', 'Range Filter', '');
INSERT INTO filters VALUES (26, '0', 'Number Groups Filter', '', '3', '26', '', '', '1', 'Number Groups Filter', '');
INSERT INTO filters VALUES (27, '0', 'Must Contain the Numbers', '', '3', '27', '', '', '1', 'Must Contain the Numbers', '');
INSERT INTO filters VALUES (28, '0', 'Locked Numbers', '', '3', '28', '', '', '1', 'Locked Numbers', '');
INSERT INTO filters VALUES (29, '0', 'Divided by 3', '', '3', '29', '', '', '1', 'Divided by 3', '');
INSERT INTO filters VALUES (30, '0', 'Divided by 4', '', '3', '30', '', '', '1', 'Divided by 4', '');
INSERT INTO filters VALUES (31, '0', 'Divided by 5', '', '3', '31', '', '', '1', 'Divided by 5', '');
INSERT INTO filters VALUES (32, '0', 'Divided by 6', '', '3', '32', '', '', '1', 'Divided by 6', '');
INSERT INTO filters VALUES (33, '0', 'Divided by 7', '', '3', '33', '', '', '1', 'Divided by 7', '');
INSERT INTO filters VALUES (34, '0', 'Divided by 8', '', '3', '34', '', '', '1', 'Divided by 8', '');
INSERT INTO filters VALUES (35, '0', 'Divided by 9', '', '3', '35', '', '', '1', 'Divided by 9', '');
INSERT INTO filters VALUES (36, '0', 'Divided by 10', '', '3', '36', '', '', '1', 'Divided by 10', '');
INSERT INTO filters VALUES (37, '0', 'Multiple Filter', '', '3', '37', '', '', '1', 'Multiple Filter', '');
INSERT INTO filters VALUES (38, '0', 'Delete History Drawings', '', '3', '38', '', '', '1', 'Delete History Drawings', '');
INSERT INTO filters VALUES (39, '0', 'Hot-Cold Filter', '', '3', '39', '', '', '1', 'Hot-Cold Filter', '');
INSERT INTO filters VALUES (41, '0', 'Thousands Digit', '', '1', '41', '', '', '1', 'Thousands Digit', '');
INSERT INTO filters VALUES (42, '0', 'Hundreds Digit', '', '1', '42', '', '', '1', 'Hundreds Digit', '');
INSERT INTO filters VALUES (43, '0', 'Tens Digit', '', '1', '43', '', '', '1', 'Tens Digit', '');
INSERT INTO filters VALUES (44, '0', 'Units Digit', '', '1', '44', '', '', '1', 'Units Digit', '');
INSERT INTO filters VALUES (45, '0', 'Different Number Count', '', '1', '45', '', '', '1', 'Different Number Count', '');
INSERT INTO filters VALUES (46, '0', 'Units (0) number count', '', '1', '46', '', '', '1', 'Units (0) number count', '');
INSERT INTO filters VALUES (47, '0', 'Units (1) number count', '', '1', '47', '', '', '1', 'Units (1) number count', '');
INSERT INTO filters VALUES (48, '0', 'Units (2) number count', '', '1', '48', '', '', '1', 'Units (2) number count', '');
INSERT INTO filters VALUES (49, '0', 'Units (3) number count', '', '1', '49', '', '', '1', 'Units (3) number count', '');
INSERT INTO filters VALUES (50, '0', 'Units (4) number count', '', '1', '50', '', '', '1', 'Units (4) number count', '');
INSERT INTO filters VALUES (51, '0', 'Units (5) number count', '', '1', '51', '', '', '1', 'Units (5) number count', '');
INSERT INTO filters VALUES (52, '0', 'Units (6) number count', '', '1', '52', '', '', '1', 'Units (6) number count', '');
INSERT INTO filters VALUES (53, '0', 'Units (7) number count', '', '1', '53', '', '', '1', 'Units (7) number count', '');
INSERT INTO filters VALUES (54, '0', 'Units (8) number count', '', '1', '54', '', '', '1', 'Units (8) number count', '');
INSERT INTO filters VALUES (55, '0', 'Units (9) number count', '', '1', '55', '', '', '1', 'Units (9) number count', '');
INSERT INTO filters VALUES (56, '0', 'Root Sum', '', '1', '56', '', '', '1', 'Root Sum', '');
-- END shipped filters rows

-- BEGIN shipped lottery rows
-- Shipped lottery list: every daily digit game by state or province, midday and evening.
INSERT INTO lottery VALUES ('United States', 'Arizona', 'Arizona Midday Pick-3', '9', '3', '0', 'Arizona_Midday_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'Arizona', 'Arizona Midday Pick-4', '9', '4', '0', 'Arizona_Midday_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'Arizona', 'Arizona Evening Pick-3', '9', '3', '0', 'Arizona_Evening_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'Arizona', 'Arizona Evening Pick-4', '9', '4', '0', 'Arizona_Evening_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'Arkansas', 'Arkansas Midday Pick-3', '9', '3', '0', 'Arkansas_Midday_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'Arkansas', 'Arkansas Midday Pick-4', '9', '4', '0', 'Arkansas_Midday_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'Arkansas', 'Arkansas Evening Pick-3', '9', '3', '0', 'Arkansas_Evening_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'Arkansas', 'Arkansas Evening Pick-4', '9', '4', '0', 'Arkansas_Evening_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'California', 'California Midday Pick-3', '9', '3', '0', 'California_Midday_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'California', 'California Midday Pick-4', '9', '4', '0', 'California_Midday_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'California', 'California Evening Pick-3', '9', '3', '0', 'California_Evening_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'California', 'California Evening Pick-4', '9', '4', '0', 'California_Evening_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'Colorado', 'Colorado Midday Pick-3', '9', '3', '0', 'Colorado_Midday_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'Colorado', 'Colorado Midday Pick-4', '9', '4', '0', 'Colorado_Midday_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'Colorado', 'Colorado Evening Pick-3', '9', '3', '0', 'Colorado_Evening_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'Colorado', 'Colorado Evening Pick-4', '9', '4', '0', 'Colorado_Evening_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'Connecticut', 'Connecticut Midday Pick-3', '9', '3', '0', 'Connecticut_Midday_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'Connecticut', 'Connecticut Midday Pick-4', '9', '4', '0', 'Connecticut_Midday_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'Connecticut', 'Connecticut Evening Pick-3', '9', '3', '0', 'Connecticut_Evening_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'Connecticut', 'Connecticut Evening Pick-4', '9', '4', '0', 'Connecticut_Evening_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'Delaware', 'Delaware Midday Pick-3', '9', '3', '0', 'Delaware_Midday_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'Delaware', 'Delaware Midday Pick-4', '9', '4', '0', 'Delaware_Midday_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'Delaware', 'Delaware Evening Pick-3', '9', '3', '0', 'Delaware_Evening_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'Delaware', 'Delaware Evening Pick-4', '9', '4', '0', 'Delaware_Evening_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'District of Columbia', 'District of Columbia Midday Pick-3', '9', '3', '0', 'District_of_Columbia_Midday_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'District of Columbia', 'District of Columbia Midday Pick-4', '9', '4', '0', 'District_of_Columbia_Midday_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'District of Columbia', 'District of Columbia Evening Pick-3', '9', '3', '0', 'District_of_Columbia_Evening_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'District of Columbia', 'District of Columbia Evening Pick-4', '9', '4', '0', 'District_of_Columbia_Evening_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'Florida', 'Florida Midday Pick-3', '9', '3', '0', 'Florida_Midday_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'Florida', 'Florida Midday Pick-4', '9', '4', '0', 'Florida_Midday_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'Florida', 'Florida Evening Pick-3', '9', '3', '0', 'Florida_Evening_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'Florida', 'Florida Evening Pick-4', '9', '4', '0', 'Florida_Evening_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'Georgia', 'Georgia Midday Pick-3', '9', '3', '0', 'Georgia_Midday_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'Georgia', 'Georgia Midday Pick-4', '9', '4', '0', 'Georgia_Midday_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'Georgia', 'Georgia Evening Pick-3', '9', '3', '0', 'Georgia_Evening_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'Georgia', 'Georgia Evening Pick-4', '9', '4', '0', 'Georgia_Evening_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'Idaho', 'Idaho Midday Pick-3', '9', '3', '0', 'Idaho_Midday_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'Idaho', 'Idaho Midday Pick-4', '9', '4', '0', 'Idaho_Midday_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'Idaho', 'Idaho Evening Pick-3', '9', '3', '0', 'Idaho_Evening_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'Idaho', 'Idaho Evening Pick-4', '9', '4', '0', 'Idaho_Evening_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'Illinois', 'Illinois Midday Pick-3', '9', '3', '0', 'Illinois_Midday_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'Illinois', 'Illinois Midday Pick-4', '9', '4', '0', 'Illinois_Midday_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'Illinois', 'Illinois Evening Pick-3', '9', '3', '0', 'Illinois_Evening_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'Illinois', 'Illinois Evening Pick-4', '9', '4', '0', 'Illinois_Evening_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'Indiana', 'Indiana Midday Pick-3', '9', '3', '0', 'Indiana_Midday_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'Indiana', 'Indiana Midday Pick-4', '9', '4', '0', 'Indiana_Midday_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'Indiana', 'Indiana Evening Pick-3', '9', '3', '0', 'Indiana_Evening_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'Indiana', 'Indiana Evening Pick-4', '9', '4', '0', 'Indiana_Evening_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'Iowa', 'Iowa Midday Pick-3', '9', '3', '0', 'Iowa_Midday_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'Iowa', 'Iowa Midday Pick-4', '9', '4', '0', 'Iowa_Midday_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'Iowa', 'Iowa Evening Pick-3', '9', '3', '0', 'Iowa_Evening_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'Iowa', 'Iowa Evening Pick-4', '9', '4', '0', 'Iowa_Evening_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'Kansas', 'Kansas Midday Pick-3', '9', '3', '0', 'Kansas_Midday_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'Kansas', 'Kansas Midday Pick-4', '9', '4', '0', 'Kansas_Midday_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'Kansas', 'Kansas Evening Pick-3', '9', '3', '0', 'Kansas_Evening_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'Kansas', 'Kansas Evening Pick-4', '9', '4', '0', 'Kansas_Evening_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'Kentucky', 'Kentucky Midday Pick-3', '9', '3', '0', 'Kentucky_Midday_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'Kentucky', 'Kentucky Midday Pick-4', '9', '4', '0', 'Kentucky_Midday_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'Kentucky', 'Kentucky Evening Pick-3', '9', '3', '0', 'Kentucky_Evening_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'Kentucky', 'Kentucky Evening Pick-4', '9', '4', '0', 'Kentucky_Evening_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'Louisiana', 'Louisiana Midday Pick-3', '9', '3', '0', 'Louisiana_Midday_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'Louisiana', 'Louisiana Midday Pick-4', '9', '4', '0', 'Louisiana_Midday_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'Louisiana', 'Louisiana Evening Pick-3', '9', '3', '0', 'Louisiana_Evening_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'Louisiana', 'Louisiana Evening Pick-4', '9', '4', '0', 'Louisiana_Evening_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'Maine', 'Maine Midday Pick-3', '9', '3', '0', 'Maine_Midday_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'Maine', 'Maine Midday Pick-4', '9', '4', '0', 'Maine_Midday_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'Maine', 'Maine Evening Pick-3', '9', '3', '0', 'Maine_Evening_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'Maine', 'Maine Evening Pick-4', '9', '4', '0', 'Maine_Evening_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'Maryland', 'Maryland Midday Pick-3', '9', '3', '0', 'Maryland_Midday_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'Maryland', 'Maryland Midday Pick-4', '9', '4', '0', 'Maryland_Midday_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'Maryland', 'Maryland Evening Pick-3', '9', '3', '0', 'Maryland_Evening_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'Maryland', 'Maryland Evening Pick-4', '9', '4', '0', 'Maryland_Evening_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'Massachusetts', 'Massachusetts Midday Pick-3', '9', '3', '0', 'Massachusetts_Midday_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'Massachusetts', 'Massachusetts Midday Pick-4', '9', '4', '0', 'Massachusetts_Midday_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'Massachusetts', 'Massachusetts Evening Pick-3', '9', '3', '0', 'Massachusetts_Evening_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'Massachusetts', 'Massachusetts Evening Pick-4', '9', '4', '0', 'Massachusetts_Evening_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'Michigan', 'Michigan Midday Pick-3', '9', '3', '0', 'Michigan_Midday_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'Michigan', 'Michigan Midday Pick-4', '9', '4', '0', 'Michigan_Midday_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'Michigan', 'Michigan Evening Pick-3', '9', '3', '0', 'Michigan_Evening_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'Michigan', 'Michigan Evening Pick-4', '9', '4', '0', 'Michigan_Evening_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'Minnesota', 'Minnesota Midday Pick-3', '9', '3', '0', 'Minnesota_Midday_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'Minnesota', 'Minnesota Midday Pick-4', '9', '4', '0', 'Minnesota_Midday_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'Minnesota', 'Minnesota Evening Pick-3', '9', '3', '0', 'Minnesota_Evening_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'Minnesota', 'Minnesota Evening Pick-4', '9', '4', '0', 'Minnesota_Evening_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'Mississippi', 'Mississippi Midday Pick-3', '9', '3', '0', 'Mississippi_Midday_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'Mississippi', 'Mississippi Midday Pick-4', '9', '4', '0', 'Mississippi_Midday_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'Mississippi', 'Mississippi Evening Pick-3', '9', '3', '0', 'Mississippi_Evening_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'Mississippi', 'Mississippi Evening Pick-4', '9', '4', '0', 'Mississippi_Evening_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'Missouri', 'Missouri Midday Pick-3', '9', '3', '0', 'Missouri_Midday_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'Missouri', 'Missouri Midday Pick-4', '9', '4', '0', 'Missouri_Midday_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'Missouri', 'Missouri Evening Pick-3', '9', '3', '0', 'Missouri_Evening_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'Missouri', 'Missouri Evening Pick-4', '9', '4', '0', 'Missouri_Evening_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'Nebraska', 'Nebraska Midday Pick-3', '9', '3', '0', 'Nebraska_Midday_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'Nebraska', 'Nebraska Midday Pick-4', '9', '4', '0', 'Nebraska_Midday_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'Nebraska', 'Nebraska Evening Pick-3', '9', '3', '0', 'Nebraska_Evening_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'Nebraska', 'Nebraska Evening Pick-4', '9', '4', '0', 'Nebraska_Evening_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'New Hampshire', 'New Hampshire Midday Pick-3', '9', '3', '0', 'New_Hampshire_Midday_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'New Hampshire', 'New Hampshire Midday Pick-4', '9', '4', '0', 'New_Hampshire_Midday_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'New Hampshire', 'New Hampshire Evening Pick-3', '9', '3', '0', 'New_Hampshire_Evening_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'New Hampshire', 'New Hampshire Evening Pick-4', '9', '4', '0', 'New_Hampshire_Evening_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'New Jersey', 'New Jersey Midday Pick-3', '9', '3', '0', 'New_Jersey_Midday_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'New Jersey', 'New Jersey Midday Pick-4', '9', '4', '0', 'New_Jersey_Midday_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'New Jersey', 'New Jersey Evening Pick-3', '9', '3', '0', 'New_Jersey_Evening_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'New Jersey', 'New Jersey Evening Pick-4', '9', '4', '0', 'New_Jersey_Evening_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'New Mexico', 'New Mexico Midday Pick-3', '9', '3', '0', 'New_Mexico_Midday_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'New Mexico', 'New Mexico Midday Pick-4', '9', '4', '0', 'New_Mexico_Midday_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'New Mexico', 'New Mexico Evening Pick-3', '9', '3', '0', 'New_Mexico_Evening_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'New Mexico', 'New Mexico Evening Pick-4', '9', '4', '0', 'New_Mexico_Evening_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'New York', 'New York Midday Pick-3', '9', '3', '0', 'New_York_Midday_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'New York', 'New York Midday Pick-4', '9', '4', '0', 'New_York_Midday_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'New York', 'New York Evening Pick-3', '9', '3', '0', 'New_York_Evening_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'New York', 'New York Evening Pick-4', '9', '4', '0', 'New_York_Evening_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'North Carolina', 'North Carolina Midday Pick-3', '9', '3', '0', 'North_Carolina_Midday_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'North Carolina', 'North Carolina Midday Pick-4', '9', '4', '0', 'North_Carolina_Midday_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'North Carolina', 'North Carolina Evening Pick-3', '9', '3', '0', 'North_Carolina_Evening_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'North Carolina', 'North Carolina Evening Pick-4', '9', '4', '0', 'North_Carolina_Evening_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'Ohio', 'Ohio Midday Pick-3', '9', '3', '0', 'Ohio_Midday_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'Ohio', 'Ohio Midday Pick-4', '9', '4', '0', 'Ohio_Midday_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'Ohio', 'Ohio Evening Pick-3', '9', '3', '0', 'Ohio_Evening_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'Ohio', 'Ohio Evening Pick-4', '9', '4', '0', 'Ohio_Evening_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'Oklahoma', 'Oklahoma Midday Pick-3', '9', '3', '0', 'Oklahoma_Midday_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'Oklahoma', 'Oklahoma Midday Pick-4', '9', '4', '0', 'Oklahoma_Midday_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'Oklahoma', 'Oklahoma Evening Pick-3', '9', '3', '0', 'Oklahoma_Evening_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'Oklahoma', 'Oklahoma Evening Pick-4', '9', '4', '0', 'Oklahoma_Evening_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'Oregon', 'Oregon Midday Pick-3', '9', '3', '0', 'Oregon_Midday_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'Oregon', 'Oregon Midday Pick-4', '9', '4', '0', 'Oregon_Midday_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'Oregon', 'Oregon Evening Pick-3', '9', '3', '0', 'Oregon_Evening_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'Oregon', 'Oregon Evening Pick-4', '9', '4', '0', 'Oregon_Evening_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'Pennsylvania', 'Pennsylvania Midday Pick-3', '9', '3', '0', 'Pennsylvania_Midday_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'Pennsylvania', 'Pennsylvania Midday Pick-4', '9', '4', '0', 'Pennsylvania_Midday_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'Pennsylvania', 'Pennsylvania Evening Pick-3', '9', '3', '0', 'Pennsylvania_Evening_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'Pennsylvania', 'Pennsylvania Evening Pick-4', '9', '4', '0', 'Pennsylvania_Evening_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'Rhode Island', 'Rhode Island Midday Pick-3', '9', '3', '0', 'Rhode_Island_Midday_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'Rhode Island', 'Rhode Island Midday Pick-4', '9', '4', '0', 'Rhode_Island_Midday_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'Rhode Island', 'Rhode Island Evening Pick-3', '9', '3', '0', 'Rhode_Island_Evening_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'Rhode Island', 'Rhode Island Evening Pick-4', '9', '4', '0', 'Rhode_Island_Evening_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'South Carolina', 'South Carolina Midday Pick-3', '9', '3', '0', 'South_Carolina_Midday_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'South Carolina', 'South Carolina Midday Pick-4', '9', '4', '0', 'South_Carolina_Midday_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'South Carolina', 'South Carolina Evening Pick-3', '9', '3', '0', 'South_Carolina_Evening_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'South Carolina', 'South Carolina Evening Pick-4', '9', '4', '0', 'South_Carolina_Evening_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'Tennessee', 'Tennessee Midday Pick-3', '9', '3', '0', 'Tennessee_Midday_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'Tennessee', 'Tennessee Midday Pick-4', '9', '4', '0', 'Tennessee_Midday_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'Tennessee', 'Tennessee Evening Pick-3', '9', '3', '0', 'Tennessee_Evening_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'Tennessee', 'Tennessee Evening Pick-4', '9', '4', '0', 'Tennessee_Evening_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'Texas', 'Texas Midday Pick-3', '9', '3', '0', 'Texas_Midday_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'Texas', 'Texas Midday Pick-4', '9', '4', '0', 'Texas_Midday_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'Texas', 'Texas Evening Pick-3', '9', '3', '0', 'Texas_Evening_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'Texas', 'Texas Evening Pick-4', '9', '4', '0', 'Texas_Evening_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'Vermont', 'Vermont Midday Pick-3', '9', '3', '0', 'Vermont_Midday_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'Vermont', 'Vermont Midday Pick-4', '9', '4', '0', 'Vermont_Midday_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'Vermont', 'Vermont Evening Pick-3', '9', '3', '0', 'Vermont_Evening_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'Vermont', 'Vermont Evening Pick-4', '9', '4', '0', 'Vermont_Evening_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'Virginia', 'Virginia Midday Pick-3', '9', '3', '0', 'Virginia_Midday_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'Virginia', 'Virginia Midday Pick-4', '9', '4', '0', 'Virginia_Midday_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'Virginia', 'Virginia Evening Pick-3', '9', '3', '0', 'Virginia_Evening_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'Virginia', 'Virginia Evening Pick-4', '9', '4', '0', 'Virginia_Evening_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'Washington', 'Washington Midday Pick-3', '9', '3', '0', 'Washington_Midday_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'Washington', 'Washington Midday Pick-4', '9', '4', '0', 'Washington_Midday_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'Washington', 'Washington Evening Pick-3', '9', '3', '0', 'Washington_Evening_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'Washington', 'Washington Evening Pick-4', '9', '4', '0', 'Washington_Evening_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'West Virginia', 'West Virginia Midday Pick-3', '9', '3', '0', 'West_Virginia_Midday_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'West Virginia', 'West Virginia Midday Pick-4', '9', '4', '0', 'West_Virginia_Midday_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'West Virginia', 'West Virginia Evening Pick-3', '9', '3', '0', 'West_Virginia_Evening_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'West Virginia', 'West Virginia Evening Pick-4', '9', '4', '0', 'West_Virginia_Evening_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'Wisconsin', 'Wisconsin Midday Pick-3', '9', '3', '0', 'Wisconsin_Midday_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'Wisconsin', 'Wisconsin Midday Pick-4', '9', '4', '0', 'Wisconsin_Midday_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'Wisconsin', 'Wisconsin Evening Pick-3', '9', '3', '0', 'Wisconsin_Evening_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'Wisconsin', 'Wisconsin Evening Pick-4', '9', '4', '0', 'Wisconsin_Evening_Pick-4.dat');
INSERT INTO lottery VALUES ('Canada', 'Atlantic', 'Atlantic Midday Pick-3', '9', '3', '0', 'Atlantic_Midday_Pick-3.dat');
INSERT INTO lottery VALUES ('Canada', 'Atlantic', 'Atlantic Midday Pick-4', '9', '4', '0', 'Atlantic_Midday_Pick-4.dat');
INSERT INTO lottery VALUES ('Canada', 'Atlantic', 'Atlantic Evening Pick-3', '9', '3', '0', 'Atlantic_Evening_Pick-3.dat');
INSERT INTO lottery VALUES ('Canada', 'Atlantic', 'Atlantic Evening Pick-4', '9', '4', '0', 'Atlantic_Evening_Pick-4.dat');
INSERT INTO lottery VALUES ('Canada', 'British Columbia', 'British Columbia Midday Pick-3', '9', '3', '0', 'British_Columbia_Midday_Pick-3.dat');
INSERT INTO lottery VALUES ('Canada', 'British Columbia', 'British Columbia Midday Pick-4', '9', '4', '0', 'British_Columbia_Midday_Pick-4.dat');
INSERT INTO lottery VALUES ('Canada', 'British Columbia', 'British Columbia Evening Pick-3', '9', '3', '0', 'British_Columbia_Evening_Pick-3.dat');
INSERT INTO lottery VALUES ('Canada', 'British Columbia', 'British Columbia Evening Pick-4', '9', '4', '0', 'British_Columbia_Evening_Pick-4.dat');
INSERT INTO lottery VALUES ('Canada', 'Ontario', 'Ontario Midday Pick-3', '9', '3', '0', 'Ontario_Midday_Pick-3.dat');
INSERT INTO lottery VALUES ('Canada', 'Ontario', 'Ontario Midday Pick-4', '9', '4', '0', 'Ontario_Midday_Pick-4.dat');
INSERT INTO lottery VALUES ('Canada', 'Ontario', 'Ontario Evening Pick-3', '9', '3', '0', 'Ontario_Evening_Pick-3.dat');
INSERT INTO lottery VALUES ('Canada', 'Ontario', 'Ontario Evening Pick-4', '9', '4', '0', 'Ontario_Evening_Pick-4.dat');
INSERT INTO lottery VALUES ('Canada', 'Quebec', 'Quebec Midday Pick-3', '9', '3', '0', 'Quebec_Midday_Pick-3.dat');
INSERT INTO lottery VALUES ('Canada', 'Quebec', 'Quebec Midday Pick-4', '9', '4', '0', 'Quebec_Midday_Pick-4.dat');
INSERT INTO lottery VALUES ('Canada', 'Quebec', 'Quebec Evening Pick-3', '9', '3', '0', 'Quebec_Evening_Pick-3.dat');
INSERT INTO lottery VALUES ('Canada', 'Quebec', 'Quebec Evening Pick-4', '9', '4', '0', 'Quebec_Evening_Pick-4.dat');
INSERT INTO lottery VALUES ('Canada', 'Western Canada', 'Western Canada Midday Pick-3', '9', '3', '0', 'Western_Canada_Midday_Pick-3.dat');
INSERT INTO lottery VALUES ('Canada', 'Western Canada', 'Western Canada Midday Pick-4', '9', '4', '0', 'Western_Canada_Midday_Pick-4.dat');
INSERT INTO lottery VALUES ('Canada', 'Western Canada', 'Western Canada Evening Pick-3', '9', '3', '0', 'Western_Canada_Evening_Pick-3.dat');
INSERT INTO lottery VALUES ('Canada', 'Western Canada', 'Western Canada Evening Pick-4', '9', '4', '0', 'Western_Canada_Evening_Pick-4.dat');
-- END shipped lottery rows
