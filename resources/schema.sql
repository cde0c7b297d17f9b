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

-- BEGIN tables of the statistics window
-- One table per analysis page of the statistics window, refilled by every
-- refresh of its page: a row per drawing of the range (label, numbers text),
-- then the page's values; every field is written as text. The frequency table
-- `tmp` of the charted columns is above, with the condition values' tables.
-- "Base": per drawing the counts of the digits 0 to 9, then the values of
-- the condition kinds 1 to 21.
CREATE TABLE ComprehensiveAnalyze (
  Drawing              TEXT,
  Numbers              TEXT,
  Digit0               TEXT,
  Digit1               TEXT,
  Digit2               TEXT,
  Digit3               TEXT,
  Digit4               TEXT,
  Digit5               TEXT,
  Digit6               TEXT,
  Digit7               TEXT,
  Digit8               TEXT,
  Digit9               TEXT,
  Odd                  TEXT,
  Even                 TEXT,
  High                 TEXT,
  Low                  TEXT,
  Prime                TEXT,
  Sum                  TEXT,
  Average              TEXT,
  Unit_Sum             TEXT,
  Unit_Different       TEXT,
  Successive           TEXT,
  Successive_Groups    TEXT,
  Odd_Successive       TEXT,
  Even_Successive      TEXT,
  Minimum              TEXT,
  Maximum              TEXT,
  First_Last_Distance  TEXT,
  Max_Distance         TEXT,
  Smallest_Distance    TEXT,
  Different_Distance   TEXT,
  AC                   TEXT,
  Same_Last_Drawn      TEXT
);
-- "Drawings Distributing" (also the prediction window's trend): ten cells
-- per shown position, field 2 + 10 i + d for digit d of the i-th position.
CREATE TABLE DrawingsDistributing (
  Drawing              TEXT,
  Numbers              TEXT,
  P1_0                 TEXT,
  P1_1                 TEXT,
  P1_2                 TEXT,
  P1_3                 TEXT,
  P1_4                 TEXT,
  P1_5                 TEXT,
  P1_6                 TEXT,
  P1_7                 TEXT,
  P1_8                 TEXT,
  P1_9                 TEXT,
  P2_0                 TEXT,
  P2_1                 TEXT,
  P2_2                 TEXT,
  P2_3                 TEXT,
  P2_4                 TEXT,
  P2_5                 TEXT,
  P2_6                 TEXT,
  P2_7                 TEXT,
  P2_8                 TEXT,
  P2_9                 TEXT,
  P3_0                 TEXT,
  P3_1                 TEXT,
  P3_2                 TEXT,
  P3_3                 TEXT,
  P3_4                 TEXT,
  P3_5                 TEXT,
  P3_6                 TEXT,
  P3_7                 TEXT,
  P3_8                 TEXT,
  P3_9                 TEXT,
  P4_0                 TEXT,
  P4_1                 TEXT,
  P4_2                 TEXT,
  P4_3                 TEXT,
  P4_4                 TEXT,
  P4_5                 TEXT,
  P4_6                 TEXT,
  P4_7                 TEXT,
  P4_8                 TEXT,
  P4_9                 TEXT,
  P5_0                 TEXT,
  P5_1                 TEXT,
  P5_2                 TEXT,
  P5_3                 TEXT,
  P5_4                 TEXT,
  P5_5                 TEXT,
  P5_6                 TEXT,
  P5_7                 TEXT,
  P5_8                 TEXT,
  P5_9                 TEXT,
  P6_0                 TEXT,
  P6_1                 TEXT,
  P6_2                 TEXT,
  P6_3                 TEXT,
  P6_4                 TEXT,
  P6_5                 TEXT,
  P6_6                 TEXT,
  P6_7                 TEXT,
  P6_8                 TEXT,
  P6_9                 TEXT,
  P7_0                 TEXT,
  P7_1                 TEXT,
  P7_2                 TEXT,
  P7_3                 TEXT,
  P7_4                 TEXT,
  P7_5                 TEXT,
  P7_6                 TEXT,
  P7_7                 TEXT,
  P7_8                 TEXT,
  P7_9                 TEXT,
  P8_0                 TEXT,
  P8_1                 TEXT,
  P8_2                 TEXT,
  P8_3                 TEXT,
  P8_4                 TEXT,
  P8_5                 TEXT,
  P8_6                 TEXT,
  P8_7                 TEXT,
  P8_8                 TEXT,
  P8_9                 TEXT
);
-- "Drawings": the numbers at the ticked positions, one per field.
CREATE TABLE DrawingsNumber (
  Drawing              TEXT,
  Numbers              TEXT,
  Number_1             TEXT,
  Number_2             TEXT,
  Number_3             TEXT,
  Number_4             TEXT,
  Number_5             TEXT,
  Number_6             TEXT,
  Number_7             TEXT,
  Number_8             TEXT,
  Number_9             TEXT,
  Number_10            TEXT,
  Number_11            TEXT,
  Number_12            TEXT,
  Number_13            TEXT,
  Number_14            TEXT,
  Number_15            TEXT
);
-- "Hot-Cold ": the groups ranked over the drawings before each drawing, and its hits.
CREATE TABLE hotcold (
  Drawing              TEXT,
  Numbers              TEXT,
  Hot                  TEXT,
  Cold                 TEXT,
  Other                TEXT,
  Hot_Hits             TEXT,
  Cold_Hits            TEXT,
  Other_Hits           TEXT
);
-- "Odd-Even".
CREATE TABLE OddEven (
  Drawing              TEXT,
  Numbers              TEXT,
  Odd_Numbers          TEXT,
  Even_Numbers         TEXT,
  Odd_Count            TEXT,
  Even_Count           TEXT,
  Odd_Sum              TEXT,
  Even_Sum             TEXT,
  Pattern              TEXT
);
-- "High-Low".
CREATE TABLE BigSmall (
  Drawing              TEXT,
  Numbers              TEXT,
  Low_Numbers          TEXT,
  High_Numbers         TEXT,
  Low_Count            TEXT,
  High_Count           TEXT,
  Low_Sum              TEXT,
  High_Sum             TEXT,
  Pattern              TEXT
);
-- "Successive".
CREATE TABLE BeJoined (
  Drawing              TEXT,
  Numbers              TEXT,
  Successive           TEXT,
  Successive_Groups    TEXT,
  Odd_Successive       TEXT,
  Even_Successive      TEXT
);
-- "Sum".
CREATE TABLE SumA (
  Drawing              TEXT,
  Numbers              TEXT,
  Sum                  TEXT,
  High_Sum             TEXT,
  Low_Sum              TEXT,
  Odd_Sum              TEXT,
  Even_Sum             TEXT,
  Prime_Sum            TEXT,
  Root_Sum             TEXT
);
-- "Distance".
CREATE TABLE Apart (
  Drawing              TEXT,
  Numbers              TEXT,
  First_Last_Distance  TEXT,
  Max_Distance         TEXT,
  Smallest_Distance    TEXT,
  Different_Distance   TEXT
);
-- "Range": the range columns the chosen number of ranges leaves empty keep
-- their "Tmp" titles and are hidden; the others are titled by their bounds.
CREATE TABLE IntervalA (
  Drawing              TEXT,
  Numbers              TEXT,
  Tmp_Range_1          TEXT,
  Tmp_Range_2          TEXT,
  Tmp_Range_3          TEXT,
  Tmp_Range_4          TEXT
);
-- "AC".
CREATE TABLE ACA (
  Drawing              TEXT,
  Numbers              TEXT,
  AC                   TEXT
);
-- "Divided": the pattern, then the count of each remainder 0 to 9.
CREATE TABLE Residue (
  Drawing              TEXT,
  Numbers              TEXT,
  Pattern              TEXT,
  Remainder_0          TEXT,
  Remainder_1          TEXT,
  Remainder_2          TEXT,
  Remainder_3          TEXT,
  Remainder_4          TEXT,
  Remainder_5          TEXT,
  Remainder_6          TEXT,
  Remainder_7          TEXT,
  Remainder_8          TEXT,
  Remainder_9          TEXT
);
-- "Multiple": the pattern, then the counts of the five classes.
CREATE TABLE Multiple (
  Drawing              TEXT,
  Numbers              TEXT,
  Pattern              TEXT,
  Multiple_7           TEXT,
  Multiple_5           TEXT,
  Multiple_3           TEXT,
  Even                 TEXT,
  Other                TEXT
);
-- "Same The Time Appear Count Analyze": one row per number, the numbers drawn
-- with it never, once, twice, three times, four or more times; three hidden fields.
CREATE TABLE AppearCount (
  Number               TEXT,
  Never                TEXT,
  Once                 TEXT,
  Twice                TEXT,
  Three_Times          TEXT,
  Four_Or_More         TEXT,
  Tmp_1                TEXT,
  Tmp_2                TEXT,
  Tmp_3                TEXT
);
-- "Prior Drawings": how many numbers occur in each of the four drawings before,
-- and in the two to five drawings before taken together.
CREATE TABLE BeforeDrawings (
  Drawing              TEXT,
  Numbers              TEXT,
  Prior_1              TEXT,
  Prior_2              TEXT,
  Prior_3              TEXT,
  Prior_4              TEXT,
  Prior_1_2            TEXT,
  Prior_1_3            TEXT,
  Prior_1_4            TEXT,
  Prior_1_5            TEXT
);
-- END tables of the statistics window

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
