<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>DchParamFields</name>
    <message>
        <source>Not Allowed</source>
        <translation>不允许</translation>
    </message>
    <message>
        <source>Second layer access</source>
        <translation>第二层接入</translation>
    </message>
    <message>
        <source>Physical layer access</source>
        <translation>物理层接入</translation>
    </message>
    <message>
        <source>User side</source>
        <translation>用户侧</translation>
    </message>
    <message>
        <source>Network side</source>
        <translation>网络侧</translation>
    </message>
    <message>
        <source>1TR6</source>
        <translation>1TR6</translation>
    </message>
    <message>
        <source>CCITT</source>
        <translation>CCITT</translation>
    </message>
    <message>
        <source>DASS2</source>
        <translation>DASS2</translation>
    </message>
    <message>
        <source>NET5</source>
        <translation>NET5</translation>
    </message>
    <message>
        <source>NET5SW</source>
        <translation>NET5SW</translation>
    </message>
    <message>
        <source>QSIGMASTER</source>
        <translation>QSIGMASTER</translation>
    </message>
    <message>
        <source>QSIGSLAVE</source>
        <translation>QSIGSLAVE</translation>
    </message>
    <message>
        <source>TS014</source>
        <translation>TS014</translation>
    </message>
    <message>
        <source>VN</source>
        <translation>VN</translation>
    </message>
    <message>
        <source>4ESS</source>
        <translation>4ESS</translation>
    </message>
    <message>
        <source>5ESS</source>
        <translation>5ESS</translation>
    </message>
    <message>
        <source>5ESSSYM</source>
        <translation>5ESSSYM</translation>
    </message>
    <message>
        <source>DMS100</source>
        <translation>DMS100</translation>
    </message>
    <message>
        <source>KDD</source>
        <translation>KDD</translation>
    </message>
    <message>
        <source>NTT</source>
        <translation>NTT</translation>
    </message>
    <message>
        <source>NI2</source>
        <translation>NI2</translation>
    </message>
    <message>
        <source>GR303</source>
        <translation>GR303</translation>
    </message>
    <message>
        <source>T1QSIGMASTER</source>
        <translation>T1QSIGMASTER</translation>
    </message>
    <message>
        <source>T1QSIGSLAVE</source>
        <translation>T1QSIGSLAVE</translation>
    </message>
</context>
<context>
    <name>M3gcStatinfoTabPage</name>
    <message>
        <source>Voice Number </source>
        <translation>语音数 </translation>
    </message>
    <message>
        <source>Video Number </source>
        <translation>视频数 </translation>
    </message>
    <message>
        <source>Voice Conference Number </source>
        <translation>语音会议数 </translation>
    </message>
    <message>
        <source>Video Mixer Number </source>
        <translation>视频混合数 </translation>
    </message>
    <message>
        <source>H324M Number  </source>
        <translation>H324M数  </translation>
    </message>
    <message>
        <source>Playing Number  </source>
        <translation>放音数  </translation>
    </message>
    <message>
        <source>Recording Number </source>
        <translation>录音数 </translation>
    </message>
</context>
<context>
    <name>McIpSetDlg</name>
    <message>
        <source>Setup MC IP</source>
        <translation>设置MC IP</translation>
    </message>
    <message>
        <source>MC IP</source>
        <translation>MC IP</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>Auto connect</source>
        <translation>自动连接</translation>
    </message>
    <message>
        <source>User Login</source>
        <translation>用户登录</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>McModifyUserDlg</name>
    <message>
        <source>Error: The admin new password(%1) != confirm password(%2)!</source>
        <translation>错误：admin新密码(%1)与确认密码(%2)不一致！</translation>
    </message>
    <message>
        <source>Error: The admin new password(%1) &gt; 48!</source>
        <translation>错误：admin新密码(%1)长度超过48！</translation>
    </message>
    <message>
        <source>Error: The guest new password(%1) != confirm password(%2)!</source>
        <translation>错误：guest新密码(%1)与确认密码(%2)不一致！</translation>
    </message>
    <message>
        <source>Error: The guest new password(%1) &gt; 48!</source>
        <translation>错误：guest新密码(%1)长度超过48！</translation>
    </message>
    <message>
        <source>Modify User PassWord</source>
        <translation>修改用户密码</translation>
    </message>
    <message>
        <source>admin</source>
        <translation>admin</translation>
    </message>
    <message>
        <source>guest</source>
        <translation>guest</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>新密码</translation>
    </message>
    <message>
        <source>Confirm Password</source>
        <translation>确认密码</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>McUserAuthSetDlg</name>
    <message>
        <source>admin</source>
        <translation>admin</translation>
    </message>
    <message>
        <source>guest</source>
        <translation>guest</translation>
    </message>
    <message>
        <source>User Login</source>
        <translation>用户登录</translation>
    </message>
    <message>
        <source>User</source>
        <translation>用户</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>MotherBoardRcsptCfgFrame</name>
    <message>
        <source>Local Crystal</source>
        <translation>本地晶振</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>图例说明</translation>
    </message>
    <message>
        <source>C: Currently Used Reference Clock Source</source>
        <translation>C：当前使用的参考时钟源</translation>
    </message>
    <message>
        <source>X: Reference Clock Sources in configuration table</source>
        <translation>X：配置表中的参考时钟源</translation>
    </message>
    <message>
        <source>Save Setting</source>
        <translation>保存设置</translation>
    </message>
</context>
<context>
    <name>MotherGeneralTab</name>
    <message>
        <source>Status&gt;</source>
        <translation>状态&gt;</translation>
    </message>
    <message>
        <source>ConnectIP:</source>
        <translation>连接IP:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>端口:</translation>
    </message>
    <message>
        <source>NetMask:</source>
        <translation>子网掩码:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>复位</translation>
    </message>
    <message>
        <source>Board Information</source>
        <translation>单板信息</translation>
    </message>
    <message>
        <source>Hardware Version</source>
        <translation>硬件版本</translation>
    </message>
    <message>
        <source>Branch Version</source>
        <translation>分支版本</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>固件版本</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>SNTP setting</source>
        <translation>SNTP设置</translation>
    </message>
    <message>
        <source>   IP</source>
        <translation>   IP</translation>
    </message>
    <message>
        <source>   Interval</source>
        <translation>   间隔</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>MB Backup IP config</source>
        <translation>母板备份IP配置</translation>
    </message>
    <message>
        <source>   Netmask</source>
        <translation>   子网掩码</translation>
    </message>
    <message>
        <source>Forced Setting</source>
        <translation>强制设置</translation>
    </message>
    <message>
        <source>Warning: Reset this mother board, the connection with MC will be lost. On reseting, all daugter board on it will be reset at the same time. Do you continue?</source>
        <translation>警告：复位此母板将断开与MC的连接，复位时其上所有子板将同时复位。是否继续？</translation>
    </message>
    <message>
        <source>Error:Invalid IP address!</source>
        <translation>错误：无效的IP地址！</translation>
    </message>
    <message>
        <source>Error: failed to setting sntp parameters [%1]!</source>
        <translation>错误：设置SNTP参数失败 [%1]！</translation>
    </message>
    <message>
        <source>Info: success to setting sntp parameters</source>
        <translation>提示：设置SNTP参数成功</translation>
    </message>
    <message>
        <source>Error:Invalid Netmask!</source>
        <translation>错误：无效的子网掩码！</translation>
    </message>
    <message>
        <source>Error: set backup ip failure, ip address has exist !</source>
        <translation>错误：设置备份IP失败，该IP地址已存在！</translation>
    </message>
    <message>
        <source>Info: success to setting backup ip parameters</source>
        <translation>提示：设置备份IP参数成功</translation>
    </message>
</context>
<context>
    <name>MotherMbUserTab</name>
    <message>
        <source>User Number</source>
        <translation>用户数</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Save Setting</source>
        <translation>保存设置</translation>
    </message>
    <message>
        <source>No</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>优先级</translation>
    </message>
    <message>
        <source>Warning: confirm to do this ?</source>
        <translation>警告：确认执行此操作？</translation>
    </message>
    <message>
        <source>Info: delete MB user(%1)success !</source>
        <translation>提示：删除母板用户(%1)成功！</translation>
    </message>
    <message>
        <source>Error: delete MB (%1) failure [%2]!</source>
        <translation>错误：删除母板用户(%1)失败 [%2]！</translation>
    </message>
    <message>
        <source>Info: modify MB user(%1)success !</source>
        <translation>提示：修改母板用户(%1)成功！</translation>
    </message>
    <message>
        <source>Error: modify MB user(%1) failure [%2]!</source>
        <translation>错误：修改母板用户(%1)失败 [%2]！</translation>
    </message>
    <message>
        <source>Info: add MB user(%1)success !</source>
        <translation>提示：添加母板用户(%1)成功！</translation>
    </message>
    <message>
        <source>Error: add MB (%1) failure [%2]!</source>
        <translation>错误：添加母板用户(%1)失败 [%2]！</translation>
    </message>
</context>
<context>
    <name>OamMainWindow</name>
    <message>
        <source>&amp;MC</source>
        <translation>MC(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>选项(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>语言(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Windows</source>
        <translation>窗口(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Tool</source>
        <translation>工具(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>MC &amp;IP Config</source>
        <translation>MC IP 配置(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;User Login</source>
        <translation>用户登录(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Modeify User PassWord</source>
        <translation>修改用户密码(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>退出(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Select all</source>
        <translation>全选(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>删除(&amp;D)</translation>
    </message>
    <message>
        <source>Delete &amp;All</source>
        <translation>全部删除(&amp;A)</translation>
    </message>
    <message>
        <source>Device &amp;List</source>
        <translation>设备列表(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Watch All Span Occupied Rate</source>
        <translation>查看所有中继占用率(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Temperature</source>
        <translation>温度(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>刷新(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;English</source>
        <translation>英文(&amp;E)</translation>
    </message>
    <message>
        <source>Simplified &amp;Chinese</source>
        <translation>简体中文(&amp;C)</translation>
    </message>
    <message>
        <source>Close &amp;All</source>
        <translation>全部关闭(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Hide Alarm Information</source>
        <translation>隐藏告警信息(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Show Alarm Information</source>
        <translation>显示告警信息(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Clear Alarm Information</source>
        <translation>清除告警信息(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Grandel Config</source>
        <translation>Grandel 配置(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>关于(&amp;A)</translation>
    </message>
    <message>
        <source>Alarm &amp;Parser</source>
        <translation>告警解析(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Error Lookup</source>
        <translation>错误码查询(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Firmware Revisions Lookup</source>
        <translation>固件版本查询(&amp;F)</translation>
    </message>
    <message>
        <source>RUV4000 System Boards&apos; Status Information</source>
        <translation>RUV4000 系统单板状态信息</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>就绪</translation>
    </message>
    <message>
        <source>Connecting MC...</source>
        <translation>正在连接 MC...</translation>
    </message>
    <message>
        <source>Warning: delete this RUV Node, all the config data on it will be lost forever! Do you continue?</source>
        <translation>警告：删除此RUV节点，其上全部配置数据将永久丢失！是否继续？</translation>
    </message>
    <message>
        <source>Error: failed to delete RUV Node[%1] for [%2]</source>
        <translation>错误：删除RUV节点[%1]失败，原因[%2]</translation>
    </message>
    <message>
        <source>Warning: delete this PRD, all the config data on it will be lost forever! Do you continue?</source>
        <translation>警告：删除此PRD，其上全部配置数据将永久丢失！是否继续？</translation>
    </message>
    <message>
        <source>Error: failed to delete PRD [%1] for [%2]</source>
        <translation>错误：删除PRD [%1]失败，原因[%2]</translation>
    </message>
    <message>
        <source>Warning: delete this M3GC, all the config data on it will be lost forever! Do you continue?</source>
        <translation>警告：删除此M3GC，其上全部配置数据将永久丢失！是否继续？</translation>
    </message>
    <message>
        <source>Error: failed to delete M3GC [%1] for [%2]</source>
        <translation>错误：删除M3GC [%1]失败，原因[%2]</translation>
    </message>
    <message>
        <source>RUV Node %1 [IP:%2,%3]</source>
        <translation>RUV节点 %1 [IP:%2,%3]</translation>
    </message>
    <message>
        <source>PRD %1 [IP:%2,%3]</source>
        <translation>PRD %1 [IP:%2,%3]</translation>
    </message>
    <message>
        <source>M3GC %1 [IP:%2,%3]</source>
        <translation>M3GC %1 [IP:%2,%3]</translation>
    </message>
    <message>
        <source>MC [IP:%1,%2]</source>
        <translation>MC [IP:%1,%2]</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Ctrl+U</source>
        <translation>Ctrl+U</translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation>Ctrl+M</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Ctrl+Alt+C</source>
        <translation>Ctrl+Alt+C</translation>
    </message>
    <message>
        <source>Ctrl+Y</source>
        <translation>Ctrl+Y</translation>
    </message>
    <message>
        <source>OAM_Api_Init(%1,%2) &gt;&gt;&gt; Error: failed to initialize SARNIK</source>
        <translation>OAM_Api_Init(%1,%2) &gt;&gt;&gt; 错误：SARNIK初始化失败</translation>
    </message>
    <message>
        <source>OAM [%1:%2]</source>
        <translation>OAM [%1:%2]</translation>
    </message>
    <message>
        <source>Built on %1 at %2</source>
        <translation>构建于 %1 %2</translation>
    </message>
    <message>
        <source>Operations and maintenance console for RUV gateway nodes</source>
        <translation>RUV网关节点操作维护控制台</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>MC Connected!</source>
        <translation>MC已连接！</translation>
    </message>
    <message>
        <source>OAM  API  Initialize[%1, %2] Success!</source>
        <translation>OAM API 初始化[%1, %2]成功！</translation>
    </message>
    <message>
        <source>MC DisConnected!</source>
        <translation>MC已断开！</translation>
    </message>
    <message>
        <source>OAM  API  UnInitialize!</source>
        <translation>OAM API 已去初始化！</translation>
    </message>
    <message>
        <source>OAM [%1:%2](unknow)</source>
        <translation>OAM [%1:%2](未登录)</translation>
    </message>
    <message>
        <source>Error: failed to User Login with[userName:%1, password:%2]</source>
        <translation>错误：用户登录失败[用户名:%1, 密码:%2]</translation>
    </message>
    <message>
        <source>OAM [%1:%2](admin)</source>
        <translation>OAM [%1:%2](admin)</translation>
    </message>
    <message>
        <source>OAM [%1:%2](guest)</source>
        <translation>OAM [%1:%2](guest)</translation>
    </message>
    <message>
        <source>Error: failed to modify user password ![%1]</source>
        <translation>错误：修改用户密码失败！[%1]</translation>
    </message>
    <message>
        <source>Info: succeed to modify user password !</source>
        <translation>信息：修改用户密码成功！</translation>
    </message>
    <message>
        <source>&amp;nbsp;&amp;nbsp;&amp;lt;&amp;gt;&amp;nbsp;&amp;nbsp; %1</source>
        <translation>&amp;nbsp;&amp;nbsp;&amp;lt;&amp;gt;&amp;nbsp;&amp;nbsp; %1</translation>
    </message>
    <message>
        <source>Filetransfer Success!</source>
        <translation>文件传输成功！</translation>
    </message>
    <message>
        <source>Filetransfer failure for[%1]</source>
        <translation>文件传输失败，原因[%1]</translation>
    </message>
    <message>
        <source>&amp;nbsp;&amp;nbsp;&amp;lt;&amp;gt;&amp;nbsp;&amp;nbsp; %1[%2:%3]Update firmware Status:%4</source>
        <translation>&amp;nbsp;&amp;nbsp;&amp;lt;&amp;gt;&amp;nbsp;&amp;nbsp; %1[%2:%3]固件更新状态:%4</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>成功！</translation>
    </message>
    <message>
        <source>failure for[%1]</source>
        <translation>失败，原因[%1]</translation>
    </message>
    <message>
        <source>&amp;nbsp;&amp;nbsp;&amp;lt;&amp;gt;&amp;nbsp;&amp;nbsp; RUV Node[%1]%2</source>
        <translation>&amp;nbsp;&amp;nbsp;&amp;lt;&amp;gt;&amp;nbsp;&amp;nbsp; RUV节点[%1]%2</translation>
    </message>
    <message>
        <source>Get User&apos;s Information Success!</source>
        <translation>获取用户信息成功！</translation>
    </message>
    <message>
        <source>Get User&apos;s Information failure for[%1]</source>
        <translation>获取用户信息失败，原因[%1]</translation>
    </message>
    <message>
        <source>Get Log File Success!</source>
        <translation>获取日志文件成功！</translation>
    </message>
    <message>
        <source>Get Log File failure for[%1]</source>
        <translation>获取日志文件失败，原因[%1]</translation>
    </message>
    <message>
        <source>&amp;nbsp;&amp;nbsp;&amp;lt;&amp;gt;&amp;nbsp;&amp;nbsp; NodeNo:%1 TempDetNo:%2 CurrTemp:%3;</source>
        <translation>&amp;nbsp;&amp;nbsp;&amp;lt;&amp;gt;&amp;nbsp;&amp;nbsp; 节点号:%1 温度探头号:%2 当前温度:%3;</translation>
    </message>
    <message>
        <source>&amp;nbsp;&amp;nbsp;&amp;lt;&amp;gt;&amp;nbsp;&amp;nbsp; SIPSTACK ACTIVE:&amp;nbsp;&amp;harr;&amp;nbsp;[N=%2 B=%3]</source>
        <translation>&amp;nbsp;&amp;nbsp;&amp;lt;&amp;gt;&amp;nbsp;&amp;nbsp; SIP协议栈激活:&amp;nbsp;&amp;harr;&amp;nbsp;[N=%2 B=%3]</translation>
    </message>
    <message>
        <source>&amp;nbsp;&amp;nbsp;&amp;lt;&amp;gt;&amp;nbsp;&amp;nbsp; SIPSTACK DEACTIVE:&amp;nbsp;&amp;harr;&amp;nbsp;[N=%2 B=%3]</source>
        <translation>&amp;nbsp;&amp;nbsp;&amp;lt;&amp;gt;&amp;nbsp;&amp;nbsp; SIP协议栈去激活:&amp;nbsp;&amp;harr;&amp;nbsp;[N=%2 B=%3]</translation>
    </message>
    <message>
        <source>&amp;nbsp;&amp;nbsp;&amp;lt;&amp;gt;&amp;nbsp;&amp;nbsp; SS7 Board[%1:%2] &amp;nbsp;&amp;nbsp;Stack[ID=%3 LinksetID=%4 LinkID=%5]Status:%6</source>
        <translation>&amp;nbsp;&amp;nbsp;&amp;lt;&amp;gt;&amp;nbsp;&amp;nbsp; SS7板[%1:%2] &amp;nbsp;&amp;nbsp;协议栈[ID=%3 链路集ID=%4 链路ID=%5]状态:%6</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>工作</translation>
    </message>
    <message>
        <source>Out of service %1</source>
        <translation>退出服务 %1</translation>
    </message>
    <message>
        <source>&amp;nbsp;&amp;nbsp;&amp;lt;&amp;gt;&amp;nbsp;&amp;nbsp; PRI Board[%1:%2] &amp;nbsp;&amp;nbsp;DCH[N=%3 B=%4 S=%5 TS=%6 ID=%7]Status:%8</source>
        <translation>&amp;nbsp;&amp;nbsp;&amp;lt;&amp;gt;&amp;nbsp;&amp;nbsp; PRI板[%1:%2] &amp;nbsp;&amp;nbsp;D通道[N=%3 B=%4 S=%5 TS=%6 ID=%7]状态:%8</translation>
    </message>
    <message>
        <source>&amp;nbsp;&amp;nbsp;&amp;lt;&amp;gt;&amp;nbsp;&amp;nbsp; Gateway Status:&amp;nbsp;&amp;harr;&amp;nbsp;%1[N=%2 B=%3] IP:%4 Status:%5</source>
        <translation>&amp;nbsp;&amp;nbsp;&amp;lt;&amp;gt;&amp;nbsp;&amp;nbsp; 网关状态:&amp;nbsp;&amp;harr;&amp;nbsp;%1[N=%2 B=%3] IP:%4 状态:%5</translation>
    </message>
    <message>
        <source>&amp;nbsp;&amp;nbsp;&amp;lt;&amp;gt;&amp;nbsp;&amp;nbsp; M3GC[%1]&amp;nbsp;&amp;harr;&amp;nbsp;%2[N=%3 B=%4 Cnt=%5]Status:%6</source>
        <translation>&amp;nbsp;&amp;nbsp;&amp;lt;&amp;gt;&amp;nbsp;&amp;nbsp; M3GC[%1]&amp;nbsp;&amp;harr;&amp;nbsp;%2[N=%3 B=%4 Cnt=%5]状态:%6</translation>
    </message>
    <message>
        <source>Out of Service</source>
        <translation>退出服务</translation>
    </message>
    <message>
        <source>&amp;nbsp;&amp;nbsp;&amp;lt;&amp;gt;&amp;nbsp;&amp;nbsp; Span[%1:%2:%3]Status:%4</source>
        <translation>&amp;nbsp;&amp;nbsp;&amp;lt;&amp;gt;&amp;nbsp;&amp;nbsp; 中继[%1:%2:%3]状态:%4</translation>
    </message>
    <message>
        <source>&amp;nbsp;&amp;nbsp;&amp;lt;&amp;gt;&amp;nbsp;&amp;nbsp;Mother Board[%1]Status:%2</source>
        <translation>&amp;nbsp;&amp;nbsp;&amp;lt;&amp;gt;&amp;nbsp;&amp;nbsp;母板[%1]状态:%2</translation>
    </message>
    <message>
        <source>&amp;nbsp;&amp;nbsp;&amp;lt;&amp;gt;&amp;nbsp;&amp;nbsp;%1 [%2:%3]Status:%4</source>
        <translation>&amp;nbsp;&amp;nbsp;&amp;lt;&amp;gt;&amp;nbsp;&amp;nbsp;%1 [%2:%3]状态:%4</translation>
    </message>
    <message>
        <source>&amp;nbsp;&amp;nbsp;LOLITC(Lost of line interface transmit clock)</source>
        <translation>&amp;nbsp;&amp;nbsp;LOLITC(线路接口发送时钟丢失)</translation>
    </message>
    <message>
        <source>&amp;nbsp;&amp;nbsp;TOCD(Transmit open-circuit detector)</source>
        <translation>&amp;nbsp;&amp;nbsp;TOCD(发送开路检测)</translation>
    </message>
    <message>
        <source>&amp;nbsp;&amp;nbsp;TCLE(Transmit current limit exceeded)</source>
        <translation>&amp;nbsp;&amp;nbsp;TCLE(发送电流超限)</translation>
    </message>
    <message>
        <source>&amp;nbsp;&amp;nbsp;LRCL(Line Interface Receive Carrier Loss)</source>
        <translation>&amp;nbsp;&amp;nbsp;LRCL(线路接口接收载波丢失)</translation>
    </message>
    <message>
        <source>&amp;nbsp;&amp;nbsp;RLOS(Rx Loss Of Sync)</source>
        <translation>&amp;nbsp;&amp;nbsp;RLOS(接收失步)</translation>
    </message>
    <message>
        <source>&amp;nbsp;&amp;nbsp;FRCL(Framer Receive Carrier Loss)</source>
        <translation>&amp;nbsp;&amp;nbsp;FRCL(成帧器接收载波丢失)</translation>
    </message>
    <message>
        <source>&amp;nbsp;&amp;nbsp;RUA1(Receive unframed all ones)</source>
        <translation>&amp;nbsp;&amp;nbsp;RUA1(接收非成帧全1)</translation>
    </message>
    <message>
        <source>&amp;nbsp;&amp;nbsp;RYEL(Receive yellow alarm)</source>
        <translation>&amp;nbsp;&amp;nbsp;RYEL(接收黄色告警)</translation>
    </message>
    <message>
        <source>&amp;nbsp;&amp;nbsp;RLOSC(Rx Loss Of Sync Clear)</source>
        <translation>&amp;nbsp;&amp;nbsp;RLOSC(接收失步清除)</translation>
    </message>
    <message>
        <source>&amp;nbsp;&amp;nbsp;FRCLC(Framer Receive Carrier Loss Clear)</source>
        <translation>&amp;nbsp;&amp;nbsp;FRCLC(成帧器接收载波丢失清除)</translation>
    </message>
    <message>
        <source>&amp;nbsp;&amp;nbsp;RUA1C(Receive unframed all ones Clear)</source>
        <translation>&amp;nbsp;&amp;nbsp;RUA1C(接收非成帧全1清除)</translation>
    </message>
    <message>
        <source>&amp;nbsp;&amp;nbsp;RYELC(Receive Yellow alarm Clear)</source>
        <translation>&amp;nbsp;&amp;nbsp;RYELC(接收黄色告警清除)</translation>
    </message>
    <message>
        <source>VC-12 REI &amp;nbsp;</source>
        <translation>VC-12 远端误码指示(REI) &amp;nbsp;</translation>
    </message>
    <message>
        <source>VC-12 RDI &amp;nbsp;</source>
        <translation>VC-12 远端缺陷指示(RDI) &amp;nbsp;</translation>
    </message>
    <message>
        <source>VC-12 LOP &amp;nbsp;</source>
        <translation>VC-12 指针丢失(LOP) &amp;nbsp;</translation>
    </message>
    <message>
        <source>VC-12 TIM &amp;nbsp;</source>
        <translation>VC-12 踪迹识别失配(TIM) &amp;nbsp;</translation>
    </message>
    <message>
        <source>VC-12 PSLM &amp;nbsp;</source>
        <translation>VC-12 信号标记失配(PSLM) &amp;nbsp;</translation>
    </message>
    <message>
        <source>VC-12 RFU &amp;nbsp;</source>
        <translation>VC-12 远端失效(RFU) &amp;nbsp;</translation>
    </message>
    <message>
        <source>VC-12 BIP2 &amp;nbsp;</source>
        <translation>VC-12 BIP2误码 &amp;nbsp;</translation>
    </message>
    <message>
        <source>VC-12 V5 &amp;nbsp;</source>
        <translation>VC-12 V5字节 &amp;nbsp;</translation>
    </message>
    <message>
        <source>Mother Board</source>
        <translation>母板</translation>
    </message>
    <message>
        <source>DSP Board</source>
        <translation>DSP板</translation>
    </message>
    <message>
        <source>XOIP Board</source>
        <translation>XOIP板</translation>
    </message>
    <message>
        <source>PRI Board</source>
        <translation>PRI板</translation>
    </message>
    <message>
        <source>SS7 Board</source>
        <translation>SS7板</translation>
    </message>
    <message>
        <source>SIP Board</source>
        <translation>SIP板</translation>
    </message>
    <message>
        <source>Out of service(%1</source>
        <translation>退出服务(%1</translation>
    </message>
    <message>
        <source>)</source>
        <translation>)</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Reason:Success</source>
        <translation>原因：成功</translation>
    </message>
    <message>
        <source>Reason: Invalid node number</source>
        <translation>原因：无效的节点号</translation>
    </message>
    <message>
        <source>Reason: Invalid board number</source>
        <translation>原因：无效的板号</translation>
    </message>
    <message>
        <source>Reason: Invalid board type</source>
        <translation>原因：无效的板类型</translation>
    </message>
    <message>
        <source>Reason: Invalid other parameter</source>
        <translation>原因：无效的其他参数</translation>
    </message>
    <message>
        <source>Unknown error code[0X%1] please communication with varko corporation</source>
        <translation>未知错误码[0X%1]，请与瓦科公司联系</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>未安装</translation>
    </message>
    <message>
        <source>Link failure</source>
        <translation>链路故障</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>工作</translation>
    </message>
    <message>
        <source>Stoped</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>DSP Board</source>
        <translation>DSP板</translation>
    </message>
    <message>
        <source>SS7 Board</source>
        <translation>SS7板</translation>
    </message>
    <message>
        <source>PRI Board</source>
        <translation>PRI板</translation>
    </message>
    <message>
        <source>M3G Board</source>
        <translation>M3G板</translation>
    </message>
    <message>
        <source>Setting up the Quorlane...</source>
        <translation>正在启动 Quorlane...</translation>
    </message>
    <message>
        <source>Reason: Board load App error, it can not work normally, only accept maintenance class instructions!</source>
        <translation>原因：单板加载应用程序出错，无法正常工作，只接受维护类指令！</translation>
    </message>
    <message>
        <source>Reason:The flash of the Board has error and the board can not work normally, only accept maintenance class instructions (For example: Format FLASH,Download Firmware or Update Firmware)</source>
        <translation>原因：单板FLASH出错，无法正常工作，只接受维护类指令(例如：格式化FLASH、下载固件或更新固件)</translation>
    </message>
    <message>
        <source>Reason: The server does not allow multiple client connections with the same type. If there is a client connected to the server, when a new client with the same type connected to the server, the server disconnect the original connection and accepting the new connection request.</source>
        <translation>原因：服务器不允许同类型的多个客户端同时连接。已有客户端连接时，若同类型的新客户端连接服务器，服务器将断开原连接并接受新的连接请求。</translation>
    </message>
    <message>
        <source>Reason:Invalid Parameter</source>
        <translation>原因：参数无效</translation>
    </message>
    <message>
        <source>Reasonv: Authorization fail</source>
        <translation>原因：鉴权失败</translation>
    </message>
    <message>
        <source>Reason:Channel is already occupied</source>
        <translation>原因：通道已被占用</translation>
    </message>
    <message>
        <source>Reason:Channel is not exsit</source>
        <translation>原因：通道不存在</translation>
    </message>
    <message>
        <source>Reason:The device has no the capability</source>
        <translation>原因：设备不具备该能力</translation>
    </message>
    <message>
        <source>Reason:The memory voice is not exist</source>
        <translation>原因：内存语音不存在</translation>
    </message>
    <message>
        <source>Reason:Can not open the file</source>
        <translation>原因：无法打开文件</translation>
    </message>
    <message>
        <source>Reason: Unknown file format</source>
        <translation>原因：未知文件格式</translation>
    </message>
    <message>
        <source>Reason:The DSP not support the data format</source>
        <translation>原因：DSP不支持该数据格式</translation>
    </message>
    <message>
        <source>Reason:The PRD is out of Service</source>
        <translation>原因：PRD已退出服务</translation>
    </message>
    <message>
        <source>Reason:The channel is out of service</source>
        <translation>原因：通道已退出服务</translation>
    </message>
    <message>
        <source>Reason:Connection between Play&amp;Record Device and StreamServer fails</source>
        <translation>原因：放录音设备与流媒体服务器之间连接失败</translation>
    </message>
    <message>
        <source>Reason:The channel is not recording</source>
        <translation>原因：通道未在录音</translation>
    </message>
    <message>
        <source>Reason:The channel is not playing</source>
        <translation>原因：通道未在放音</translation>
    </message>
    <message>
        <source>Reason:Can not create the file</source>
        <translation>原因：无法创建文件</translation>
    </message>
    <message>
        <source>Reason:The PRD is not exsit</source>
        <translation>原因：PRD不存在</translation>
    </message>
    <message>
        <source>Reason:No empty memory voice number</source>
        <translation>原因：无空闲内存语音号</translation>
    </message>
    <message>
        <source>Reason:The memory is not enough</source>
        <translation>原因：内存不足</translation>
    </message>
    <message>
        <source>Reason:Cache sound number is not available</source>
        <translation>原因：缓存语音号不可用</translation>
    </message>
    <message>
        <source>Reason:Cache sound number does not exist</source>
        <translation>原因：缓存语音号不存在</translation>
    </message>
    <message>
        <source>Reason:The DSP is not exist</source>
        <translation>原因：DSP不存在</translation>
    </message>
    <message>
        <source>Reason:The DSP is out of service</source>
        <translation>原因：DSP已退出服务</translation>
    </message>
    <message>
        <source>Reason:Specified conference number does not exist</source>
        <translation>原因：指定的会议号不存在</translation>
    </message>
    <message>
        <source>Reason:Parameter LstnrIdx is invalid(DEBUG Only)</source>
        <translation>原因：参数LstnrIdx无效(仅调试)</translation>
    </message>
    <message>
        <source>Reason: Parameter LstnrMsk is invalid (DEBUG Only)</source>
        <translation>原因：参数LstnrMsk无效(仅调试)</translation>
    </message>
    <message>
        <source>Reason:Channel is playing</source>
        <translation>原因：通道正在放音</translation>
    </message>
    <message>
        <source> Reason:Channel is recording</source>
        <translation> 原因：通道正在录音</translation>
    </message>
    <message>
        <source>Reason:Channel is in conference</source>
        <translation>原因：通道正在会议中</translation>
    </message>
    <message>
        <source>Reason:The system has no conf id</source>
        <translation>原因：系统无可用会议ID</translation>
    </message>
    <message>
        <source>Reason:Endian convert fail</source>
        <translation>原因：字节序转换失败</translation>
    </message>
    <message>
        <source>Reason:Send network message fail</source>
        <translation>原因：发送网络消息失败</translation>
    </message>
    <message>
        <source>Reason:The cache prompt is not belong to the APP</source>
        <translation>原因：缓存提示音不属于该应用</translation>
    </message>
    <message>
        <source>Reason: Wrong cache prompt state</source>
        <translation>原因：缓存提示音状态错误</translation>
    </message>
    <message>
        <source>Reason:The channel is not belong to the APP</source>
        <translation>原因：通道不属于该应用</translation>
    </message>
    <message>
        <source>Reason:Wrong conference state</source>
        <translation>原因：会议状态错误</translation>
    </message>
    <message>
        <source>Reason:The channel is not in conference state</source>
        <translation>原因：通道不在会议状态</translation>
    </message>
    <message>
        <source>Reason:Read file fail</source>
        <translation>原因：读文件失败</translation>
    </message>
    <message>
        <source>Reason:The network disconnected</source>
        <translation>原因：网络已断开</translation>
    </message>
    <message>
        <source>Reason:Write file fail</source>
        <translation>原因：写文件失败</translation>
    </message>
    <message>
        <source>Reason:File not exist or closed</source>
        <translation>原因：文件不存在或已关闭</translation>
    </message>
    <message>
        <source>Reason:Write WAVE file fail</source>
        <translation>原因：写WAVE文件失败</translation>
    </message>
    <message>
        <source>Reason:Invalid WAVE file format</source>
        <translation>原因：WAVE文件格式无效</translation>
    </message>
    <message>
        <source>Reason:The channel is not occupied</source>
        <translation>原因：通道未被占用</translation>
    </message>
    <message>
        <source>Reason:File seek operation fail</source>
        <translation>原因：文件定位操作失败</translation>
    </message>
    <message>
        <source>Reason:Get file info fail</source>
        <translation>原因：获取文件信息失败</translation>
    </message>
    <message>
        <source>Reason:Create APR pool fail</source>
        <translation>原因：创建APR内存池失败</translation>
    </message>
    <message>
        <source>Reason:Wrong state for cache voice</source>
        <translation>原因：缓存语音状态错误</translation>
    </message>
    <message>
        <source>Reason:Unknown Format</source>
        <translation>原因：未知格式</translation>
    </message>
    <message>
        <source>Reason:FIFO BUFFER is full</source>
        <translation>原因：FIFO缓冲区已满</translation>
    </message>
    <message>
        <source>Reason:Resample init fail</source>
        <translation>原因：重采样初始化失败</translation>
    </message>
    <message>
        <source>Reason:Not enough resample resource</source>
        <translation>原因：重采样资源不足</translation>
    </message>
    <message>
        <source>Reason: Not enough data in the file</source>
        <translation>原因：文件数据不足</translation>
    </message>
    <message>
        <source>Reason:Invalid file handle</source>
        <translation>原因：文件句柄无效</translation>
    </message>
    <message>
        <source>Reason:Unknown file format</source>
        <translation>原因：未知文件格式</translation>
    </message>
    <message>
        <source>Reason: Invalid Parameter</source>
        <translation>原因：参数无效</translation>
    </message>
    <message>
        <source>Reasonv: Call FILTER fail</source>
        <translation>原因：调用过滤器失败</translation>
    </message>
    <message>
        <source>Reason:The communication to PRD busy</source>
        <translation>原因：与PRD通信忙</translation>
    </message>
    <message>
        <source>Reason:The inner queue busy</source>
        <translation>原因：内部队列忙</translation>
    </message>
    <message>
        <source>Reason:The communication to PRD error</source>
        <translation>原因：与PRD通信出错</translation>
    </message>
    <message>
        <source>Reason:CN8478 Error</source>
        <translation>原因：CN8478错误</translation>
    </message>
    <message>
        <source>Reason:Octasic access error</source>
        <translation>原因：Octasic访问错误</translation>
    </message>
    <message>
        <source>Reason:Invalid state</source>
        <translation>原因：状态无效</translation>
    </message>
    <message>
        <source>Reason: Can not create the file</source>
        <translation>原因：无法创建文件</translation>
    </message>
    <message>
        <source>Reason:Channel is recording</source>
        <translation>原因：通道正在录音</translation>
    </message>
    <message>
        <source>Reason: Channel is playing</source>
        <translation>原因：通道正在放音</translation>
    </message>
    <message>
        <source>Reason:The cache is not exist</source>
        <translation>原因：缓存不存在</translation>
    </message>
    <message>
        <source>Reason:The PRD is out of service</source>
        <translation>原因：PRD已退出服务</translation>
    </message>
    <message>
        <source>Reason:The conference is not flexiable</source>
        <translation>原因：会议不可调整</translation>
    </message>
    <message>
        <source>Reason:Invalid cache voice index</source>
        <translation>原因：缓存语音索引无效</translation>
    </message>
    <message>
        <source>Reason: Invalid listener index</source>
        <translation>原因：监听者索引无效</translation>
    </message>
    <message>
        <source>Reason:Delete fail because of the cache voice is in use</source>
        <translation>原因：缓存语音正在使用，删除失败</translation>
    </message>
    <message>
        <source>Reason:The Channel is not exsit</source>
        <translation>原因：通道不存在</translation>
    </message>
    <message>
        <source>Reason:The conference is not exist</source>
        <translation>原因：会议不存在</translation>
    </message>
    <message>
        <source>Reason:Invalid parameter</source>
        <translation>原因：参数无效</translation>
    </message>
    <message>
        <source>Reason:The specified outgoing channel was occupied</source>
        <translation>原因：指定的出局通道已被占用</translation>
    </message>
    <message>
        <source>Reason: State error</source>
        <translation>原因：状态错误</translation>
    </message>
    <message>
        <source>Reason:FXO on-hook/off-hook fail</source>
        <translation>原因：FXO挂机/摘机失败</translation>
    </message>
    <message>
        <source>Reasonv:FXO on-hook/off-hook success</source>
        <translation>原因：FXO挂机/摘机成功</translation>
    </message>
    <message>
        <source>Reason:FXO on-hook/off-hook error</source>
        <translation>原因：FXO挂机/摘机错误</translation>
    </message>
    <message>
        <source>Reason:Command conflicts with the state error</source>
        <translation>原因：命令与当前状态冲突</translation>
    </message>
    <message>
        <source>Reason:Unknown error</source>
        <translation>原因：未知错误</translation>
    </message>
    <message>
        <source>Reason:FXS channel is feeding</source>
        <translation>原因：FXS通道正在馈电</translation>
    </message>
    <message>
        <source>Reason:FXS channel is ringing</source>
        <translation>原因：FXS通道正在振铃</translation>
    </message>
    <message>
        <source>Reason:Current ring array was fulled</source>
        <translation>原因：当前振铃队列已满</translation>
    </message>
    <message>
        <source>Reason: Set Link fail(from driver)</source>
        <translation>原因：设置链路失败(驱动返回)</translation>
    </message>
    <message>
        <source>Reason: Set loopback fail(from driver)</source>
        <translation>原因：设置环回失败(驱动返回)</translation>
    </message>
    <message>
        <source>Reason: Start SIP-stack error</source>
        <translation>原因：启动SIP协议栈出错</translation>
    </message>
    <message>
        <source>Reason: Resources busy</source>
        <translation>原因：资源忙</translation>
    </message>
    <message>
        <source>Reason: No Resources</source>
        <translation>原因：无可用资源</translation>
    </message>
    <message>
        <source>Reason: Set SDH board reference clock source error</source>
        <translation>原因：设置SDH板参考时钟源错误</translation>
    </message>
    <message>
        <source>Reason: Set Low-Order-Path LOOPBACK parameter error</source>
        <translation>原因：设置低阶通道环回参数错误</translation>
    </message>
    <message>
        <source>Reason: Set High-Order-Path LOOPBACK parameter error</source>
        <translation>原因：设置高阶通道环回参数错误</translation>
    </message>
    <message>
        <source>Reason: Set High-Order-Path-Multiplex parameter error</source>
        <translation>原因：设置高阶通道复用参数错误</translation>
    </message>
    <message>
        <source>Reason: Set Line-Multiplex parameter error</source>
        <translation>原因：设置线路复用参数错误</translation>
    </message>
    <message>
        <source>Reason: Set fiber interface parameter error</source>
        <translation>原因：设置光纤接口参数错误</translation>
    </message>
    <message>
        <source>Reason: Invalid netmask</source>
        <translation>原因：子网掩码无效</translation>
    </message>
    <message>
        <source>Reason: Invalid Ip address</source>
        <translation>原因：IP地址无效</translation>
    </message>
    <message>
        <source>Reason: The file is not exist</source>
        <translation>原因：文件不存在</translation>
    </message>
    <message>
        <source>Reason:Device is busy</source>
        <translation>原因：设备忙</translation>
    </message>
    <message>
        <source>Reason: Network error</source>
        <translation>原因：网络错误</translation>
    </message>
    <message>
        <source>Reason: The use is not exist</source>
        <translation>原因：用户不存在</translation>
    </message>
    <message>
        <source>Reason: Read FLASH fail</source>
        <translation>原因：读FLASH失败</translation>
    </message>
    <message>
        <source>Reason: Write FLASH fail</source>
        <translation>原因：写FLASH失败</translation>
    </message>
    <message>
        <source>Reason: The user is exist</source>
        <translation>原因：用户已存在</translation>
    </message>
    <message>
        <source>Reason: The device module is not exist</source>
        <translation>原因：设备模块不存在</translation>
    </message>
    <message>
        <source>Reason: Span type error</source>
        <translation>原因：中继类型错误</translation>
    </message>
    <message>
        <source>Reason:The specified reference clock source was not defined</source>
        <translation>原因：指定的参考时钟源未定义</translation>
    </message>
    <message>
        <source>Reason:No valid clock available in the specified reference clock source</source>
        <translation>原因：指定的参考时钟源中无有效时钟</translation>
    </message>
    <message>
        <source>Reason:One clock source was not defined in the clock priority table</source>
        <translation>原因：时钟优先级表中有时钟源未定义</translation>
    </message>
    <message>
        <source>Reason:One clock source was not unique in the clock priority table</source>
        <translation>原因：时钟优先级表中有时钟源重复</translation>
    </message>
    <message>
        <source>Reason:No available promptid in dsp</source>
        <translation>原因：DSP中无可用提示音ID</translation>
    </message>
    <message>
        <source>Reason:Too more files opened</source>
        <translation>原因：打开的文件过多</translation>
    </message>
    <message>
        <source>Reason:File operation fail</source>
        <translation>原因：文件操作失败</translation>
    </message>
    <message>
        <source>Reason:The file handle is not belong to the APP</source>
        <translation>原因：文件句柄不属于该应用</translation>
    </message>
    <message>
        <source>Reason:Bad channel state</source>
        <translation>原因：通道状态错误</translation>
    </message>
    <message>
        <source>Reason: The function is not support</source>
        <translation>原因：不支持该功能</translation>
    </message>
    <message>
        <source>Reason: Route table delete fail</source>
        <translation>原因：路由表删除失败</translation>
    </message>
    <message>
        <source>Reason: No idle buffer</source>
        <translation>原因：无空闲缓冲区</translation>
    </message>
    <message>
        <source>Reason: Inner fatal error: Get module pointer fail</source>
        <translation>原因：内部致命错误：获取模块指针失败</translation>
    </message>
    <message>
        <source>Reason: The configuration is exist</source>
        <translation>原因：配置已存在</translation>
    </message>
    <message>
        <source>Reason: Upper entity config failed</source>
        <translation>原因：上层实体配置失败</translation>
    </message>
    <message>
        <source>Reason: Config fail</source>
        <translation>原因：配置失败</translation>
    </message>
    <message>
        <source>Reason: No idle d channel:Beyond the maximum number of the pri d channel</source>
        <translation>原因：无空闲D通道：超出PRI D通道最大数</translation>
    </message>
    <message>
        <source>Reason: Write configuration files fail</source>
        <translation>原因：写配置文件失败</translation>
    </message>
    <message>
        <source>Reason:state error</source>
        <translation>原因：状态错误</translation>
    </message>
    <message>
        <source>Reason: The PRD is exist</source>
        <translation>原因：PRD已存在</translation>
    </message>
    <message>
        <source>Reason: The PRD is not exist</source>
        <translation>原因：PRD不存在</translation>
    </message>
    <message>
        <source>Reason: The node is not exist</source>
        <translation>原因：节点不存在</translation>
    </message>
    <message>
        <source>Reason: The node is exist</source>
        <translation>原因：节点已存在</translation>
    </message>
    <message>
        <source>Reason: Invalid span type</source>
        <translation>原因：中继类型无效</translation>
    </message>
    <message>
        <source>Reason: Device busy</source>
        <translation>原因：设备忙</translation>
    </message>
    <message>
        <source>Reason: The D-channel is not exist</source>
        <translation>原因：D通道不存在</translation>
    </message>
    <message>
        <source>Reason: Channel was in active state</source>
        <translation>原因：通道处于激活状态</translation>
    </message>
    <message>
        <source>Reason: The D-channel is exist</source>
        <translation>原因：D通道已存在</translation>
    </message>
    <message>
        <source>Reason: Span is not exist</source>
        <translation>原因：中继不存在</translation>
    </message>
    <message>
        <source>eason: Route table is full</source>
        <translation>原因：路由表已满</translation>
    </message>
    <message>
        <source>Reason: Invalid PRD number</source>
        <translation>原因：PRD号无效</translation>
    </message>
    <message>
        <source>Reason: Invalid port number</source>
        <translation>原因：端口号无效</translation>
    </message>
    <message>
        <source>Reason: The user is not exsit</source>
        <translation>原因：用户不存在</translation>
    </message>
    <message>
        <source>Reason: Invalid reference clock sources</source>
        <translation>原因：参考时钟源无效</translation>
    </message>
    <message>
        <source>Reason: Invalid module number</source>
        <translation>原因：模块号无效</translation>
    </message>
    <message>
        <source>Reason: Invalid span number</source>
        <translation>原因：中继号无效</translation>
    </message>
    <message>
        <source>Reason: Start receive fax fail</source>
        <translation>原因：启动传真接收失败</translation>
    </message>
    <message>
        <source>Reason: Authorization fail</source>
        <translation>原因：鉴权失败</translation>
    </message>
    <message>
        <source>Reason: Dialogic IPM channel operation fail</source>
        <translation>原因：Dialogic IPM通道操作失败</translation>
    </message>
    <message>
        <source>Reason: Start send fax fail</source>
        <translation>原因：启动传真发送失败</translation>
    </message>
    <message>
        <source>Reason: Initialization state error</source>
        <translation>原因：初始化状态错误</translation>
    </message>
    <message>
        <source>Reason: Can not open the file</source>
        <translation>原因：无法打开文件</translation>
    </message>
    <message>
        <source>Reason: Invalid channel number</source>
        <translation>原因：通道号无效</translation>
    </message>
    <message>
        <source>Reason:channel is busy</source>
        <translation>原因：通道忙</translation>
    </message>
    <message>
        <source>Reason: Transaction Error</source>
        <translation>原因：事务错误</translation>
    </message>
    <message>
        <source>Reason: No gateway was setted</source>
        <translation>原因：未设置网关</translation>
    </message>
    <message>
        <source>Reason: Device not initialized</source>
        <translation>原因：设备未初始化</translation>
    </message>
    <message>
        <source>Reason: Underlying device return error</source>
        <translation>原因：底层设备返回错误</translation>
    </message>
    <message>
        <source>Reason: Get SESSION info fail</source>
        <translation>原因：获取会话信息失败</translation>
    </message>
    <message>
        <source>Reason: Set VOX attribute fail</source>
        <translation>原因：设置VOX属性失败</translation>
    </message>
    <message>
        <source>Reason: Set fax attribute fail</source>
        <translation>原因：设置传真属性失败</translation>
    </message>
    <message>
        <source>Reason: Set TOS fail</source>
        <translation>原因：设置TOS失败</translation>
    </message>
    <message>
        <source>Reason: Byte order conversion error</source>
        <translation>原因：字节序转换错误</translation>
    </message>
    <message>
        <source>Reason:Unknown Msg Type</source>
        <translation>原因：未知消息类型</translation>
    </message>
    <message>
        <source>Reason:Out of service</source>
        <translation>原因：退出服务</translation>
    </message>
    <message>
        <source>Reason: The module is not exist</source>
        <translation>原因：模块不存在</translation>
    </message>
    <message>
        <source>Reason: Error module number</source>
        <translation>原因：模块号错误</translation>
    </message>
    <message>
        <source>Reason: A client has been connected to the server, and the server does not allow multiple client connections with the same type.</source>
        <translation>原因：已有客户端连接到服务器，服务器不允许同类型的多个客户端同时连接。</translation>
    </message>
    <message>
        <source>Reason: Unknown error</source>
        <translation>原因：未知错误</translation>
    </message>
    <message>
        <source>User stoped</source>
        <translation>用户停止</translation>
    </message>
    <message>
        <source>Boot Failure[TFFS ER]</source>
        <translation>启动失败[TFFS错误]</translation>
    </message>
    <message>
        <source>Boot Failure[LOAD APP]</source>
        <translation>启动失败[加载应用]</translation>
    </message>
    <message>
        <source>Dsp chip fatal error</source>
        <translation>DSP芯片致命错误</translation>
    </message>
    <message>
        <source>Dsp chip read error</source>
        <translation>DSP芯片读取错误</translation>
    </message>
    <message>
        <source>Dsp chip read and fatal error</source>
        <translation>DSP芯片读取错误及致命错误</translation>
    </message>
    <message>
        <source>XOIP Board</source>
        <translation>XOIP板</translation>
    </message>
    <message>
        <source>SIP Board</source>
        <translation>SIP板</translation>
    </message>
    <message>
        <source>Error:Invalid IP address!</source>
        <translation>错误：IP地址无效！</translation>
    </message>
    <message>
        <source>Warning: bad node type</source>
        <translation>警告：节点类型错误</translation>
    </message>
    <message>
        <source>Error:failed to removePixmapFromPixmapItem !</source>
        <translation>错误：删除图标失败！</translation>
    </message>
    <message>
        <source>Error:failed to removeLineFromLineItem !</source>
        <translation>错误：删除连线失败！</translation>
    </message>
    <message>
        <source>Warning：Confirm to do this?</source>
        <translation>警告：确定执行此操作吗？</translation>
    </message>
    <message>
        <source>Warning：Stop this PRD, all functions of this PRD will be disabled! Do you continue?</source>
        <translation>警告：停止此PRD，其全部功能将被禁用！是否继续？</translation>
    </message>
    <message>
        <source>Warning：Delete this PRD, all the config data with it will be lost forever! Do you continue?</source>
        <translation>警告：删除此PRD，其全部配置数据将永久丢失！是否继续？</translation>
    </message>
    <message>
        <source>Info: Active PRD Success!</source>
        <translation>信息：激活PRD成功！</translation>
    </message>
    <message>
        <source>Info: Deactive PRD Success!</source>
        <translation>信息：去激活PRD成功！</translation>
    </message>
    <message>
        <source>Warning: Confirm to do this?</source>
        <translation>警告：确定执行此操作吗？</translation>
    </message>
    <message>
        <source>Warning: Stop this M3GC, all of functions of this M3GC will be disabled! Do you continue?</source>
        <translation>警告：停止此M3GC，其全部功能将被禁用！是否继续？</translation>
    </message>
    <message>
        <source>Warning: Delete this M3GC, all of the config data with it will be lost forever! Do you continue?</source>
        <translation>警告：删除此M3GC，其全部配置数据将永久丢失！是否继续？</translation>
    </message>
    <message>
        <source>Info: Active M3GC success!</source>
        <translation>信息：激活M3GC成功！</translation>
    </message>
    <message>
        <source>Info: Deactive M3GC success!</source>
        <translation>信息：去激活M3GC成功！</translation>
    </message>
</context>
<context>
    <name>Ruv1000ContextMenu</name>
    <message>
        <source>Node Type:%1 Error!</source>
        <translation>节点类型:%1 错误！</translation>
    </message>
</context>
<context>
    <name>Ruv1000MotherBrdCfgDlg</name>
    <message>
        <source>Ruv300 Mother Board Property</source>
        <translation>RUV300母板属性</translation>
    </message>
    <message>
        <source>Ruv1000 Mother Board Property</source>
        <translation>RUV1000母板属性</translation>
    </message>
</context>
<context>
    <name>Ruv4000MainBoardIcon</name>
    <message>
        <source>&amp;Property...</source>
        <translation>属性(&amp;P)...</translation>
    </message>
    <message>
        <source>&amp;Stop...</source>
        <translation>停止(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;Reset...</source>
        <translation>复位(&amp;R)...</translation>
    </message>
    <message>
        <source>&amp;Update Firmware...</source>
        <translation>升级固件(&amp;U)...</translation>
    </message>
    <message>
        <source>Show &amp;Fand And Temperature</source>
        <translation>显示风扇和温度(&amp;F)</translation>
    </message>
</context>
<context>
    <name>Ruv4000MotherBrdCfgDlg</name>
    <message>
        <source>Ruv4000 Mother Board Property</source>
        <translation>RUV4000母板属性</translation>
    </message>
</context>
<context>
    <name>Ruv4000ResourceBrdGatewayTabPage</name>
    <message>
        <source>Error: %1[%2.%3] Get gateway status info failed!</source>
        <translation>错误：%1[%2.%3] 获取网关状态信息失败！</translation>
    </message>
    <message>
        <source>IP:%1 Staus:%2</source>
        <translation>IP:%1 状态:%2</translation>
    </message>
    <message>
        <source>Error:Invalid Gateway!</source>
        <translation>错误：无效的网关！</translation>
    </message>
    <message>
        <source>Error: invalidate board type !</source>
        <translation>错误：无效的板类型！</translation>
    </message>
    <message>
        <source>Error: failed set gateway [%1]!</source>
        <translation>错误：设置网关失败 [%1]！</translation>
    </message>
    <message>
        <source>Info: success set gateway !</source>
        <translation>提示：设置网关成功！</translation>
    </message>
    <message>
        <source>Gateway:</source>
        <translation>网关：</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Gateway Status Info</source>
        <translation>网关状态信息</translation>
    </message>
    <message>
        <source>Get Status Info</source>
        <translation>获取状态信息</translation>
    </message>
</context>
<context>
    <name>Ruv4000ResourceBrdRouteTableTabPage</name>
    <message>
        <source>Error:Invalid IP address!</source>
        <translation>错误：无效的IP地址！</translation>
    </message>
    <message>
        <source>Error:Invalid Gateway!</source>
        <translation>错误：无效的网关！</translation>
    </message>
    <message>
        <source>Error: add IP route(%1, %2)failure [%3]!</source>
        <translation>错误：添加IP路由(%1, %2)失败 [%3]！</translation>
    </message>
    <message>
        <source>Info: add IP route(%1, %2)success</source>
        <translation>提示：添加IP路由(%1, %2)成功</translation>
    </message>
    <message>
        <source>Confirm to delete?</source>
        <translation>确认删除？</translation>
    </message>
    <message>
        <source>Error:[Board# %1]failed to delete route[%2]!%3
</source>
        <translation>错误：[板号 %1]删除路由[%2]失败！%3
</translation>
    </message>
    <message>
        <source>Info:[Board# %1]successful to delete route[%2]!
</source>
        <translation>提示：[板号 %1]删除路由[%2]成功！
</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Route table size</source>
        <translation>路由表大小</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>目的地址</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>网关</translation>
    </message>
    <message>
        <source>No</source>
        <translation>序号</translation>
    </message>
</context>
<context>
    <name>Ruv4000WatchAllSpanStatusDialog</name>
    <message>
        <source>Trunk Interface Daughter Board Property(E1/T1/J1)</source>
        <translation>中继接口子板属性(E1/T1/J1)</translation>
    </message>
    <message>
        <source>Show All Span</source>
        <translation>显示所有中继</translation>
    </message>
    <message>
        <source>RUV Node#</source>
        <translation>RUV节点号</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
</context>
<context>
    <name>Ruv4000WatchAllSpanStatusTableWidget</name>
    <message>
        <source>T/S</source>
        <translation>板/中继</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
</context>
<context>
    <name>Ruv6000MainBoardIcon</name>
    <message>
        <source>&amp;Property</source>
        <translation>属性(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>停止(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>复位(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Update Firmware</source>
        <translation>升级固件(&amp;U)</translation>
    </message>
    <message>
        <source>Show &amp;Fand And Temperature</source>
        <translation>显示风扇和温度(&amp;F)</translation>
    </message>
</context>
<context>
    <name>Ruv6000MotherBrdCfgDlg</name>
    <message>
        <source>Ruv6000 Mother Board Property</source>
        <translation>RUV6000母板属性</translation>
    </message>
</context>
<context>
    <name>RuvAgStatinfoPage</name>
    <message>
        <source>O-Ring Number </source>
        <translation>O-振铃次数 </translation>
    </message>
    <message>
        <source>O-Pick Up Number </source>
        <translation>O-摘机次数 </translation>
    </message>
    <message>
        <source>O-Pick Down Number </source>
        <translation>O-挂机次数 </translation>
    </message>
    <message>
        <source>S-Ring Number </source>
        <translation>S-振铃次数 </translation>
    </message>
    <message>
        <source>S-Pick Up Number </source>
        <translation>S-摘机次数 </translation>
    </message>
    <message>
        <source>S-Pick Down Number </source>
        <translation>S-挂机次数 </translation>
    </message>
</context>
<context>
    <name>RuvAllTrunkBrdSpanStatusWidget</name>
    <message>
        <source>LOLITC(Loss Of Line Interface Trasmit Clock)</source>
        <translation>LOLITC(线路接口发送时钟丢失)</translation>
    </message>
    <message>
        <source>TOCD(Transmit Open-Circuit Detector)</source>
        <translation>TOCD(发送开路检测)</translation>
    </message>
    <message>
        <source>TCLE(Transmit Current Limit Exceeded )</source>
        <translation>TCLE(发送电流超限)</translation>
    </message>
    <message>
        <source>LRCL(Line Interface Recieve Carrier Loss)</source>
        <translation>LRCL(线路接口接收载波丢失)</translation>
    </message>
    <message>
        <source>RLOS(Rx Loss Of Sync)</source>
        <translation>RLOS(接收失步)</translation>
    </message>
    <message>
        <source>FRCL(Framer Recieve Carrier Loss)</source>
        <translation>FRCL(成帧器接收载波丢失)</translation>
    </message>
    <message>
        <source>RUA1(Recieve Unframed All Ones)</source>
        <translation>RUA1(接收非成帧全1)</translation>
    </message>
    <message>
        <source>RYEL(Receive Yellow Alarm)</source>
        <translation>RYEL(接收黄告警)</translation>
    </message>
    <message>
        <source>Slip Counter(TX)</source>
        <translation>滑码计数(发送)</translation>
    </message>
    <message>
        <source>Slip Counter(RX)</source>
        <translation>滑码计数(接收)</translation>
    </message>
</context>
<context>
    <name>RuvAllVirtualTrunkBrdSpanStatusWidget</name>
    <message>
        <source>VC-12 REI</source>
        <translation>VC-12 远端误码指示(REI)</translation>
    </message>
    <message>
        <source>VC-12 RDI</source>
        <translation>VC-12 远端缺陷指示(RDI)</translation>
    </message>
    <message>
        <source>VC-12 TU LOP</source>
        <translation>VC-12 支路单元指针丢失(TU LOP)</translation>
    </message>
    <message>
        <source>VC-12 TIM</source>
        <translation>VC-12 踪迹识别符失配(TIM)</translation>
    </message>
    <message>
        <source>VC-12 PSLM</source>
        <translation>VC-12 信号标记失配(PSLM)</translation>
    </message>
</context>
<context>
    <name>RuvBoardCard</name>
    <message>
        <source>Info:file22222[%s][line%d]ruv4000PropertyCfgDlgPtr==NULL</source>
        <translation>信息：文件22222[%s][行%d]ruv4000PropertyCfgDlgPtr==NULL</translation>
    </message>
    <message>
        <source>RUV4000 Mother Board</source>
        <translation>RUV4000 母板</translation>
    </message>
    <message>
        <source>Info:file[%s][line%d]ruv4000PropertyCfgDlgPtr==NULL</source>
        <translation>信息：文件[%s][行%d]ruv4000PropertyCfgDlgPtr==NULL</translation>
    </message>
    <message>
        <source>Info:file22222[%s][line%d]ruv6000PropertyCfgDlgPtr==NULL</source>
        <translation>信息：文件22222[%s][行%d]ruv6000PropertyCfgDlgPtr==NULL</translation>
    </message>
    <message>
        <source>RUV6000 Mother Board</source>
        <translation>RUV6000 母板</translation>
    </message>
    <message>
        <source>Info:file[%s][line%d]ruv6000PropertyCfgDlgPtr==NULL</source>
        <translation>信息：文件[%s][行%d]ruv6000PropertyCfgDlgPtr==NULL</translation>
    </message>
    <message>
        <source>Error: [%s][line%d]</source>
        <translation>错误：[%s][行%d]</translation>
    </message>
</context>
<context>
    <name>RuvBoardSlotCfgDlg</name>
    <message>
        <source>RUV Node#:</source>
        <translation>RUV节点号:</translation>
    </message>
    <message>
        <source>ConnectIP:</source>
        <translation>连接IP:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>端口:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
</context>
<context>
    <name>RuvBoardSlotTreeWidget</name>
    <message>
        <source>&amp;Update Firmware...</source>
        <translation>升级固件(&amp;U)...</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>复位(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>停止(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Virtual</source>
        <translation>虚拟(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>Set Connect&amp;IP</source>
        <translation>设置连接IP(&amp;I)</translation>
    </message>
    <message>
        <source>Warning:if you stop this sub board all functions of it will be disabled !
you  must reset the board to enable it . are you sure continue !</source>
        <translation>警告：停止该子板后其所有功能将被禁用！
必须复位该单板才能重新启用。确定继续吗？</translation>
    </message>
    <message>
        <source>Error: failed to stop the board</source>
        <translation>错误：停止单板失败</translation>
    </message>
    <message>
        <source>Info: success stop the board</source>
        <translation>信息：停止单板成功</translation>
    </message>
    <message>
        <source>Warning:if you reset this sub board, the connection whith MC will be lost and all commands to it will fail ! are you sure continue !</source>
        <translation>警告：复位该子板后与MC的连接将断开，发往它的所有命令都将失败！确定继续吗？</translation>
    </message>
    <message>
        <source>Info: success reset the board</source>
        <translation>信息：复位单板成功</translation>
    </message>
</context>
<context>
    <name>RuvBoardStatusTable</name>
    <message>
        <source>Status&gt; Uninstall</source>
        <translation>状态&gt; 未安装</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>未安装</translation>
    </message>
    <message>
        <source>Status&gt; Link failure</source>
        <translation>状态&gt; 链路故障</translation>
    </message>
    <message>
        <source>Link Failure</source>
        <translation>链路故障</translation>
    </message>
    <message>
        <source>Status&gt; User stoped</source>
        <translation>状态&gt; 用户停止</translation>
    </message>
    <message>
        <source>User Request stop</source>
        <translation>用户请求停止</translation>
    </message>
    <message>
        <source>Status&gt; Stoped</source>
        <translation>状态&gt; 停止</translation>
    </message>
    <message>
        <source>Stoped</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Status&gt; Working</source>
        <translation>状态&gt; 工作</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>工作</translation>
    </message>
    <message>
        <source>Status&gt; TFFS Error</source>
        <translation>状态&gt; TFFS错误</translation>
    </message>
    <message>
        <source>Boot Failure[TFFS ERROR]</source>
        <translation>启动失败[TFFS错误]</translation>
    </message>
    <message>
        <source>Status&gt; Load App error</source>
        <translation>状态&gt; 加载应用程序错误</translation>
    </message>
    <message>
        <source>Boot Failure[LOAD APP]</source>
        <translation>启动失败[加载应用程序]</translation>
    </message>
    <message>
        <source>Status&gt; Dsp chip fatal error</source>
        <translation>状态&gt; DSP芯片致命错误</translation>
    </message>
    <message>
        <source>DSP chip fatal error</source>
        <translation>DSP芯片致命错误</translation>
    </message>
    <message>
        <source>Status&gt; Dsp chip read error</source>
        <translation>状态&gt; DSP芯片读错误</translation>
    </message>
    <message>
        <source>DSP chip read error</source>
        <translation>DSP芯片读错误</translation>
    </message>
    <message>
        <source>Status&gt; Dsp chip read and fatal error</source>
        <translation>状态&gt; DSP芯片读错误及致命错误</translation>
    </message>
    <message>
        <source>DSP chip fatal error and read error</source>
        <translation>DSP芯片致命错误及读错误</translation>
    </message>
    <message>
        <source>Status&gt; Unknown</source>
        <translation>状态&gt; 未知</translation>
    </message>
</context>
<context>
    <name>RuvBoardTagIcon</name>
    <message>
        <source>&amp;Link (FXO-FXS)</source>
        <translation>连接(FXO-FXS)(&amp;L)</translation>
    </message>
    <message>
        <source>Loop&amp;Back</source>
        <translation>环回(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Reset All</source>
        <translation>全部复位(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>复位(&amp;R)</translation>
    </message>
    <message>
        <source>Error: Get Link(No.%1) status failure! For [%2]</source>
        <translation>错误：获取连接(编号%1)状态失败！原因[%2]</translation>
    </message>
    <message>
        <source>Error: Get loopback(No.%1) status failure! For [%2]!</source>
        <translation>错误：获取环回(编号%1)状态失败！原因[%2]！</translation>
    </message>
    <message>
        <source>Error: Link(FXO-FXS):(No.%1-%2)failure! For [%3]</source>
        <translation>错误：连接(FXO-FXS)：(编号%1-%2)失败！原因[%3]</translation>
    </message>
    <message>
        <source>Error: LoopBack(No.%1)failure! For [%2]</source>
        <translation>错误：环回(编号%1)失败！原因[%2]</translation>
    </message>
    <message>
        <source>Error: brdno[%1]!</source>
        <translation>错误：板号[%1]！</translation>
    </message>
    <message>
        <source>Error: reset failure [%1]!</source>
        <translation>错误：复位失败[%1]！</translation>
    </message>
    <message>
        <source>Info: reset success !</source>
        <translation>信息：复位成功！</translation>
    </message>
</context>
<context>
    <name>RuvCapWatchallChannelStatinfoDlg</name>
    <message>
        <source>All CAP Channel Statistics Info</source>
        <translation>全部CAP通道统计信息</translation>
    </message>
    <message>
        <source> RUV Node No </source>
        <translation> RUV节点号 </translation>
    </message>
    <message>
        <source> Board No </source>
        <translation> 板号 </translation>
    </message>
</context>
<context>
    <name>RuvChassisNodeDialog</name>
    <message>
        <source>RUV4000 Node property</source>
        <translation>RUV4000 节点属性</translation>
    </message>
    <message>
        <source>RUV6000 Node property</source>
        <translation>RUV6000 节点属性</translation>
    </message>
    <message>
        <source>RUV Node No</source>
        <translation>RUV 节点号</translation>
    </message>
    <message>
        <source>Status&gt;</source>
        <translation>状态&gt;</translation>
    </message>
    <message>
        <source>IP:</source>
        <translation>IP：</translation>
    </message>
    <message>
        <source>NetMask:</source>
        <translation>子网掩码：</translation>
    </message>
    <message>
        <source>Modify IP Address</source>
        <translation>修改IP地址</translation>
    </message>
    <message>
        <source>&amp;Activate</source>
        <translation>激活(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Deactivate</source>
        <translation>去激活(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Modify IP</source>
        <translation>修改IP(&amp;M)</translation>
    </message>
    <message>
        <source>Active </source>
        <translation>激活 </translation>
    </message>
    <message>
        <source>Deactive </source>
        <translation>去激活 </translation>
    </message>
</context>
<context>
    <name>RuvDeviceListDialog</name>
    <message>
        <source>Error: active node:[%1] ip:[%2] failed [%3]!
</source>
        <translation>错误：激活节点:[%1] IP:[%2]失败[%3]！
</translation>
    </message>
    <message>
        <source>Info: active node:[%1] ip:[%2] success!
</source>
        <translation>信息：激活节点:[%1] IP:[%2]成功！
</translation>
    </message>
    <message>
        <source>Error: active prd:[%1] ip:[%2] failed [%3]!
</source>
        <translation>错误：激活PRD:[%1] IP:[%2]失败[%3]！
</translation>
    </message>
    <message>
        <source>Info: active prd:[%1] ip:[%2] success!
</source>
        <translation>信息：激活PRD:[%1] IP:[%2]成功！
</translation>
    </message>
    <message>
        <source>Error: active m3gc:[%1] ip:[%2] failed [%3]!
</source>
        <translation>错误：激活M3GC:[%1] IP:[%2]失败[%3]！
</translation>
    </message>
    <message>
        <source>Info: active m3gc:[%1] ip:[%2] success!
</source>
        <translation>信息：激活M3GC:[%1] IP:[%2]成功！
</translation>
    </message>
    <message>
        <source>Error: deactive node:[%1] ip:[%2] failed [%3]!
</source>
        <translation>错误：去激活节点:[%1] IP:[%2]失败[%3]！
</translation>
    </message>
    <message>
        <source>Info: deactive node:[%1] ip:[%2] success!
</source>
        <translation>信息：去激活节点:[%1] IP:[%2]成功！
</translation>
    </message>
    <message>
        <source>Error: deactive prd:[%1] ip:[%2] failed [%3]!
</source>
        <translation>错误：去激活PRD:[%1] IP:[%2]失败[%3]！
</translation>
    </message>
    <message>
        <source>Info: deactive prd:[%1] ip:[%2] success!
</source>
        <translation>信息：去激活PRD:[%1] IP:[%2]成功！
</translation>
    </message>
    <message>
        <source>Error: deactive m3gc:[%1] ip:[%2] failed [%3]!
</source>
        <translation>错误：去激活M3GC:[%1] IP:[%2]失败[%3]！
</translation>
    </message>
    <message>
        <source>Info: deactive m3gc:[%1] ip:[%2] success!
</source>
        <translation>信息：去激活M3GC:[%1] IP:[%2]成功！
</translation>
    </message>
    <message>
        <source>RUV Device list</source>
        <translation>RUV设备列表</translation>
    </message>
    <message>
        <source>RUV Node List</source>
        <translation>RUV节点列表</translation>
    </message>
    <message>
        <source>PRD List</source>
        <translation>PRD列表</translation>
    </message>
    <message>
        <source>M3GC List</source>
        <translation>M3GC列表</translation>
    </message>
    <message>
        <source>No</source>
        <translation>编号</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>图例说明</translation>
    </message>
    <message>
        <source>Deactive</source>
        <translation>未激活</translation>
    </message>
    <message>
        <source>Active but link failed</source>
        <translation>已激活，链路故障</translation>
    </message>
    <message>
        <source>Active and link success</source>
        <translation>已激活，链路正常</translation>
    </message>
    <message>
        <source>&amp;Activate</source>
        <translation>激活(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Deactivate</source>
        <translation>去激活(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Modify</source>
        <translation>修改(&amp;M)</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Confirm to do this?</source>
        <translation>确定执行此操作吗？</translation>
    </message>
</context>
<context>
    <name>RuvHDLC_StateDlg</name>
    <message>
        <source>Rx buffer</source>
        <translation>接收缓冲区</translation>
    </message>
    <message>
        <source>Rx message</source>
        <translation>接收消息</translation>
    </message>
    <message>
        <source>Tx buffer</source>
        <translation>发送缓冲区</translation>
    </message>
    <message>
        <source>Tx message</source>
        <translation>发送消息</translation>
    </message>
    <message>
        <source>Rx over run</source>
        <translation>接收溢出</translation>
    </message>
    <message>
        <source>Rx under run</source>
        <translation>接收欠载</translation>
    </message>
    <message>
        <source>Interval rx over run</source>
        <translation>内部接收溢出</translation>
    </message>
    <message>
        <source>Interval tx under run</source>
        <translation>内部发送欠载</translation>
    </message>
    <message>
        <source>Rx CRC error</source>
        <translation>接收CRC错误</translation>
    </message>
    <message>
        <source>Rx non-octet-aligned frame</source>
        <translation>接收非八位组对齐帧</translation>
    </message>
    <message>
        <source>Rx abort sequence</source>
        <translation>接收中止序列</translation>
    </message>
    <message>
        <source>Rx longer frame</source>
        <translation>接收超长帧</translation>
    </message>
    <message>
        <source>Rx shorter frame</source>
        <translation>接收超短帧</translation>
    </message>
    <message>
        <source>SUERM Octet increment</source>
        <translation>SUERM八位组计数增加</translation>
    </message>
    <message>
        <source>SUERM Octet decrement</source>
        <translation>SUERM八位组计数减少</translation>
    </message>
    <message>
        <source>Filtered message</source>
        <translation>过滤消息</translation>
    </message>
    <message>
        <source>SUERM error</source>
        <translation>SUERM错误</translation>
    </message>
    <message>
        <source>HDLC State</source>
        <translation>HDLC状态</translation>
    </message>
</context>
<context>
    <name>RuvM3gcContextMenu</name>
    <message>
        <source>Error: active m3gc:[%d] ip:[%s] failed [%1]!
</source>
        <translation>错误：激活M3GC:[%d] IP:[%s]失败[%1]！
</translation>
    </message>
    <message>
        <source>Error: deactive m3gc:[%d] ip:[%s] failed [%1]!
</source>
        <translation>错误：去激活M3GC:[%d] IP:[%s]失败[%1]！
</translation>
    </message>
    <message>
        <source>Error: delete m3gc:[%d] ip:[%s] failed [%1]!
</source>
        <translation>错误：删除M3GC:[%d] IP:[%s]失败[%1]！
</translation>
    </message>
    <message>
        <source>&amp;Property</source>
        <translation>属性(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Active</source>
        <translation>激活(&amp;A)</translation>
    </message>
    <message>
        <source>D&amp;eactive</source>
        <translation>去激活(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>删除(&amp;D)</translation>
    </message>
</context>
<context>
    <name>RuvM3gcInfoLoadDlg</name>
    <message>
        <source>Please Input M3GC Information...</source>
        <translation>请输入M3GC信息...</translation>
    </message>
    <message>
        <source>M3GC Information</source>
        <translation>M3GC信息</translation>
    </message>
    <message>
        <source>M3GC#:</source>
        <translation>M3GC号:</translation>
    </message>
    <message>
        <source>IP:</source>
        <translation>IP:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>端口:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Error:Invalid IP address!</source>
        <translation>错误：IP地址无效！</translation>
    </message>
</context>
<context>
    <name>RuvMainBoardIcon</name>
    <message>
        <source>Warning: Stop this mother board, the connection with MC will be lost. All daughter board on it will be lost too at this time. Do you continue?</source>
        <translation>警告：停止此母板将断开与MC的连接，其上所有子板也将同时断开。是否继续？</translation>
    </message>
    <message>
        <source>Error: Stop mother board[%1.%2] failure [%3]!</source>
        <translation>错误：停止母板[%1.%2]失败[%3]！</translation>
    </message>
    <message>
        <source>Info: Stop mother board[%1.%2] success!</source>
        <translation>信息：停止母板[%1.%2]成功！</translation>
    </message>
    <message>
        <source>Warning: Reset this mother board, the connection with MC will be lost. On reseting, all daughter boardon it will be reset at the time. Do you continue?</source>
        <translation>警告：复位此母板将断开与MC的连接，复位时其上所有子板将同时复位。是否继续？</translation>
    </message>
    <message>
        <source>Info: Reset Mother Board[%1.%2] Failure [%3]!</source>
        <translation>信息：复位母板[%1.%2]失败[%3]！</translation>
    </message>
    <message>
        <source>Info: Reset Mother Board[%1.%2] Success!</source>
        <translation>信息：复位母板[%1.%2]成功！</translation>
    </message>
</context>
<context>
    <name>RuvMbStatinfoPage</name>
    <message>
        <source>SyncClkSwitchCount </source>
        <translation>同步时钟切换次数 </translation>
    </message>
</context>
<context>
    <name>RuvMcContextMenu</name>
    <message>
        <source>&amp;Property</source>
        <translation>属性(&amp;P)</translation>
    </message>
</context>
<context>
    <name>RuvModifyNodeIpDlg</name>
    <message>
        <source>rUV Node Information</source>
        <translation>rUV节点信息</translation>
    </message>
    <message>
        <source>rUV Node No</source>
        <translation>rUV节点号</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Netmask</source>
        <translation>子网掩码</translation>
    </message>
    <message>
        <source>Modify rUV Node base IP address...</source>
        <translation>修改rUV节点基础IP地址...</translation>
    </message>
    <message>
        <source>Error:Invalid IP address!</source>
        <translation>错误：IP地址无效！</translation>
    </message>
    <message>
        <source>Error:Invalid Netmask!</source>
        <translation>错误：子网掩码无效！</translation>
    </message>
    <message>
        <source>Error: Modify RUV Node IP failure! for [%1]</source>
        <translation>错误：修改RUV节点IP失败！原因[%1]</translation>
    </message>
    <message>
        <source>Info: Modify RUV Node IP Success!</source>
        <translation>信息：修改RUV节点IP成功！</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>RuvMotherBrdCfgDlg</name>
    <message>
        <source>Status&gt; Uninstall</source>
        <translation>状态&gt; 未安装</translation>
    </message>
    <message>
        <source>Status&gt; Link failure</source>
        <translation>状态&gt; 链路故障</translation>
    </message>
    <message>
        <source>Status&gt; User stoped</source>
        <translation>状态&gt; 用户停止</translation>
    </message>
    <message>
        <source>Status&gt; Stoped</source>
        <translation>状态&gt; 停止</translation>
    </message>
    <message>
        <source>Status&gt; Working</source>
        <translation>状态&gt; 工作</translation>
    </message>
    <message>
        <source>Status&gt; TFFS Error</source>
        <translation>状态&gt; TFFS错误</translation>
    </message>
    <message>
        <source>Status&gt; Load App error</source>
        <translation>状态&gt; 加载应用程序错误</translation>
    </message>
    <message>
        <source>Status&gt; Dsp chip fatal error</source>
        <translation>状态&gt; DSP芯片致命错误</translation>
    </message>
    <message>
        <source>Status&gt; Dsp chip read error</source>
        <translation>状态&gt; DSP芯片读错误</translation>
    </message>
    <message>
        <source>Status&gt; Dsp chip read and fatal error</source>
        <translation>状态&gt; DSP芯片读错误及致命错误</translation>
    </message>
    <message>
        <source>Status&gt; Unknown</source>
        <translation>状态&gt; 未知</translation>
    </message>
    <message>
        <source>RUV Node No</source>
        <translation>RUV节点号</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>IP Route Info</source>
        <translation>IP路由信息</translation>
    </message>
    <message>
        <source>MB User</source>
        <translation>母板用户</translation>
    </message>
    <message>
        <source>RCSPT</source>
        <translation>参考时钟源优先级</translation>
    </message>
    <message>
        <source>MB Statistics Info</source>
        <translation>母板统计信息</translation>
    </message>
    <message>
        <source>Ping</source>
        <translation>Ping</translation>
    </message>
    <message>
        <source>FXO Statistics Info</source>
        <translation>FXO统计信息</translation>
    </message>
    <message>
        <source>FXS Statistics Info</source>
        <translation>FXS统计信息</translation>
    </message>
</context>
<context>
    <name>RuvMotherBrdRCSPTTableWidget</name>
    <message>
        <source>BITS Ref Clock</source>
        <translation>BITS参考时钟</translation>
    </message>
    <message>
        <source>Fiber Optic Trunk Interface Recovered Clock</source>
        <translation>光纤中继接口恢复时钟</translation>
    </message>
    <message>
        <source>Trunk Interface Board[%1] Span[%2]</source>
        <translation>中继接口板[%1] 中继[%2]</translation>
    </message>
    <message>
        <source>&amp;Set Current Reference Clock Source</source>
        <translation>设为当前参考时钟源(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>删除(&amp;D)</translation>
    </message>
    <message>
        <source>Delete &amp;All</source>
        <translation>全部删除(&amp;A)</translation>
    </message>
    <message>
        <source>Error: set selected reference clock sources failure [%1]!</source>
        <translation>错误：设置所选参考时钟源失败 [%1]！</translation>
    </message>
    <message>
        <source>Info: set selected reference clock sources success !</source>
        <translation>提示：设置所选参考时钟源成功！</translation>
    </message>
    <message>
        <source>Error: delete selected reference clock sources failure [%1]!</source>
        <translation>错误：删除所选参考时钟源失败 [%1]！</translation>
    </message>
    <message>
        <source>Info: delete selected reference clock sources success !</source>
        <translation>提示：删除所选参考时钟源成功！</translation>
    </message>
    <message>
        <source>Error: set current reference clock source failure [%1]!</source>
        <translation>错误：设置当前参考时钟源失败 [%1]！</translation>
    </message>
</context>
<context>
    <name>RuvMotherBrdRCSPTTreeWidget</name>
    <message>
        <source>BITS Ref Clock</source>
        <translation>BITS参考时钟</translation>
    </message>
    <message>
        <source>Fiber Optic Trunk Interface Recovered Clock</source>
        <translation>光纤中继接口恢复时钟</translation>
    </message>
    <message>
        <source>Trunk Interface Board[%1]</source>
        <translation>中继接口板[%1]</translation>
    </message>
    <message>
        <source>Span[%1]</source>
        <translation>中继[%1]</translation>
    </message>
</context>
<context>
    <name>RuvNodeContextMenu</name>
    <message>
        <source>&amp;Property</source>
        <translation>属性(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Activate</source>
        <translation>激活(&amp;A)</translation>
    </message>
    <message>
        <source>Deacti&amp;vate</source>
        <translation>去激活(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>复位(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>删除(&amp;D)</translation>
    </message>
    <message>
        <source>Set N&amp;ode Parameter...</source>
        <translation>设置节点参数(&amp;O)...</translation>
    </message>
    <message>
        <source>Set Conn&amp;ectIP...</source>
        <translation>设置连接IP(&amp;E)...</translation>
    </message>
    <message>
        <source>&amp;Upgrade Firmware...</source>
        <translation>升级固件(&amp;U)...</translation>
    </message>
    <message>
        <source>Re&amp;set Components...</source>
        <translation>复位部件(&amp;S)...</translation>
    </message>
    <message>
        <source>S&amp;top Boards...</source>
        <translation>停止单板(&amp;T)...</translation>
    </message>
    <message>
        <source>Net2 And &amp;Gateway Manage...</source>
        <translation>Net2及网关管理(&amp;G)...</translation>
    </message>
    <message>
        <source>&amp;Mother Board Config...</source>
        <translation>母板配置(&amp;M)...</translation>
    </message>
    <message>
        <source>DSP/&amp;XOIP Daughter Board Config...</source>
        <translation>DSP/XOIP子板配置(&amp;X)...</translation>
    </message>
    <message>
        <source>Tru&amp;nk Interface Daughter Board Config...</source>
        <translation>中继接口子板配置(&amp;N)...</translation>
    </message>
    <message>
        <source>PR&amp;I/SS7/SIP Signaling Board Config...</source>
        <translation>PRI/SS7/SIP信令板配置(&amp;I)...</translation>
    </message>
    <message>
        <source>&amp;Fiber Interface Board Config...</source>
        <translation>光纤接口板配置(&amp;F)...</translation>
    </message>
    <message>
        <source>&amp;Watch All Span Status...</source>
        <translation>监视所有中继状态(&amp;W)...</translation>
    </message>
    <message>
        <source>Wat&amp;ch All CIC Groups Status...</source>
        <translation>监视所有CIC群状态(&amp;C)...</translation>
    </message>
    <message>
        <source>Sc&amp;heme</source>
        <translation>方案(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;PRI(LoopBack)-E1</source>
        <translation>PRI(环回)-E1(&amp;P)</translation>
    </message>
    <message>
        <source>P&amp;RI-E1</source>
        <translation>PRI-E1(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;SS7(LoopBack)-E1</source>
        <translation>SS7(环回)-E1(&amp;S)</translation>
    </message>
    <message>
        <source>SS&amp;7-E1</source>
        <translation>SS7-E1(&amp;7)</translation>
    </message>
    <message>
        <source>&amp;Batch Circuit Group Config...</source>
        <translation>批量电路群配置(&amp;B)...</translation>
    </message>
    <message>
        <source>GetTing ALL Borad Info</source>
        <translation>获取所有单板信息</translation>
    </message>
    <message>
        <source>&amp;Active</source>
        <translation>激活(&amp;A)</translation>
    </message>
    <message>
        <source>Deacti&amp;ve</source>
        <translation>去激活(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Update Firmware...</source>
        <translation>更新固件(&amp;U)...</translation>
    </message>
    <message>
        <source>DSP/&amp;XOIP/PRI/SS7 Board Config...</source>
        <translation>DSP/XOIP/PRI/SS7单板配置(&amp;X)...</translation>
    </message>
    <message>
        <source>Watch All &amp;CIC Group Status...</source>
        <translation>监视所有CIC群状态(&amp;C)...</translation>
    </message>
    <message>
        <source>Warning：stop this ruv node, all functions of this node will be disabled! Do you continue ?</source>
        <translation>警告：停止此RUV节点，该节点全部功能将被禁用！是否继续？</translation>
    </message>
    <message>
        <source>Warning：reset this RUV node, all connections with MC and and PRD will be lost and all commands to this RUV node will fail. The mother board, expand board and all daughter boards will be reset !Do you continue ?</source>
        <translation>警告：复位此RUV节点，与MC和PRD的所有连接将断开，发往此节点的所有命令都将失败。母板、扩展板及所有子板都将复位！是否继续？</translation>
    </message>
    <message>
        <source>Warning：Stop this RUV Node, all functions of this node will be disabled! Do you continue?</source>
        <translation>警告：停止此RUV节点，该节点全部功能将被禁用！是否继续？</translation>
    </message>
    <message>
        <source>Warning: Reset this RUV Node, all connection with MC and PRD will be lost and all commands to this RUV Node will fail. The mother board, expand board and all daugther boards will be reset! Do you continue?</source>
        <translation>警告：复位此RUV节点，与MC和PRD的所有连接将断开，发往此节点的所有命令都将失败。母板、扩展板及所有子板都将复位！是否继续？</translation>
    </message>
    <message>
        <source>Error: active node:[%d] ip:[%s] failed [%1]!
</source>
        <translation>错误：激活节点:[%d] IP:[%s]失败[%1]！
</translation>
    </message>
    <message>
        <source>Error: deactive node:[%d] ip:[%s] failed [%1]!
</source>
        <translation>错误：去激活节点:[%d] IP:[%s]失败[%1]！
</translation>
    </message>
    <message>
        <source>Error: delete node:[%d] ip:[%s] failed [%1]!
</source>
        <translation>错误：删除节点:[%d] IP:[%s]失败[%1]！
</translation>
    </message>
    <message>
        <source>Error:failed to removePixmapFromPixmapItem !</source>
        <translation>错误：删除图标失败！</translation>
    </message>
    <message>
        <source>Error:failed to removeLineFromLineItem !</source>
        <translation>错误：删除连线失败！</translation>
    </message>
    <message>
        <source>Error: reset failure [%1]!</source>
        <translation>错误：复位失败[%1]！</translation>
    </message>
    <message>
        <source>Info: reset success !</source>
        <translation>信息：复位成功！</translation>
    </message>
    <message>
        <source>Warning：delete this ruv node, all the configure data on it will be lost foreever! Do you continue ?</source>
        <translation>警告：删除此RUV节点，其上全部配置数据将永久丢失！是否继续？</translation>
    </message>
    <message>
        <source>Warning：Delete this RUV Node, all the config data on it will be lost forever! Do you continue?</source>
        <translation>警告：删除此RUV节点，其上全部配置数据将永久丢失！是否继续？</translation>
    </message>
</context>
<context>
    <name>RuvNodeInfoLoadDlg</name>
    <message>
        <source>Please Input Node Information...</source>
        <translation>请输入节点信息...</translation>
    </message>
    <message>
        <source>RUV Node Information</source>
        <translation>RUV节点信息</translation>
    </message>
    <message>
        <source>RUV Node#</source>
        <translation>RUV节点号</translation>
    </message>
    <message>
        <source>IP:</source>
        <translation>IP:</translation>
    </message>
    <message>
        <source>Connect Port:</source>
        <translation>连接端口:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Error:Invalid IP address!</source>
        <translation>错误：IP地址无效！</translation>
    </message>
</context>
<context>
    <name>RuvPingTabPage</name>
    <message>
        <source>127.0.0.1</source>
        <translation>127.0.0.1</translation>
    </message>
    <message>
        <source>128</source>
        <translation>128</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>32</source>
        <translation>32</translation>
    </message>
    <message>
        <source>1000</source>
        <translation>1000</translation>
    </message>
    <message>
        <source>3000</source>
        <translation>3000</translation>
    </message>
    <message>
        <source>Error: %1[%2.%3] Start Ping IP:%4 mode=%5 failed!</source>
        <translation>错误：%1[%2.%3] 启动Ping IP:%4 mode=%5 失败！</translation>
    </message>
    <message>
        <source>Error: %1[%2.%3] Stop Ping IP:%4 mode=%5 failed!</source>
        <translation>错误：%1[%2.%3] 停止Ping IP:%4 mode=%5 失败！</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Advaced</source>
        <translation>高级</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Start Ping </source>
        <translation>开始Ping </translation>
    </message>
    <message>
        <source>Stop Ping </source>
        <translation>停止Ping </translation>
    </message>
    <message>
        <source>%1 %2 bytes of data.</source>
        <translation>%1 %2 字节数据。</translation>
    </message>
    <message>
        <source>from %1: bytes=%2 ttl=%3 time=%4ms</source>
        <translation>来自 %1 的回复: 字节=%2 TTL=%3 时间=%4ms</translation>
    </message>
    <message>
        <source>from %1: bytes=%2 ttl=%3 time&amp;lt;1ms</source>
        <translation>来自 %1 的回复: 字节=%2 TTL=%3 时间&amp;lt;1ms</translation>
    </message>
    <message>
        <source>%1 Ping statistics:</source>
        <translation>%1 的Ping统计信息：</translation>
    </message>
    <message>
        <source>    %1 packets transmitted, %2 received, %3%% packet loss.</source>
        <translation>    已发送 %1 个数据包，已接收 %2 个，丢失 %3%%。</translation>
    </message>
    <message>
        <source>Round Trip Time(ms):</source>
        <translation>往返时间(毫秒)：</translation>
    </message>
    <message>
        <source>    Min = %1ms, Max = %2ms, Avage = %3ms</source>
        <translation>    最短 = %1ms，最长 = %2ms，平均 = %3ms</translation>
    </message>
    <message>
        <source>IP:</source>
        <translation>IP：</translation>
    </message>
    <message>
        <source>NetworkNo:</source>
        <translation>网口号：</translation>
    </message>
    <message>
        <source>No.1</source>
        <translation>网口1</translation>
    </message>
    <message>
        <source>No.2</source>
        <translation>网口2</translation>
    </message>
    <message>
        <source>NotSpecified</source>
        <translation>不指定</translation>
    </message>
    <message>
        <source>TTL:</source>
        <translation>TTL：</translation>
    </message>
    <message>
        <source>Count:</source>
        <translation>次数：</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>大小：</translation>
    </message>
    <message>
        <source>Interval:</source>
        <translation>间隔：</translation>
    </message>
    <message>
        <source>Timeout:</source>
        <translation>超时：</translation>
    </message>
    <message>
        <source>Clear Ping Info</source>
        <translation>清除Ping信息</translation>
    </message>
</context>
<context>
    <name>RuvPrdContextMenu</name>
    <message>
        <source>&amp;Property</source>
        <translation>属性(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Active</source>
        <translation>激活(&amp;A)</translation>
    </message>
    <message>
        <source>D&amp;eactive</source>
        <translation>去激活(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>删除(&amp;D)</translation>
    </message>
    <message>
        <source>Error: active prd:[%d] ip:[%s] failed [%1]!
</source>
        <translation>错误：激活PRD:[%d] IP:[%s]失败[%1]！
</translation>
    </message>
    <message>
        <source>Error: deactive prd:[%d] ip:[%s] failed [%1]!
</source>
        <translation>错误：去激活PRD:[%d] IP:[%s]失败[%1]！
</translation>
    </message>
    <message>
        <source>Error: delete prd:[%d] ip:[%s] failed [%1]!
</source>
        <translation>错误：删除PRD:[%d] IP:[%s]失败[%1]！
</translation>
    </message>
</context>
<context>
    <name>RuvPrdInfoLoadDlg</name>
    <message>
        <source>Please Input PRD Information...</source>
        <translation>请输入PRD信息...</translation>
    </message>
    <message>
        <source>PRD Information</source>
        <translation>PRD信息</translation>
    </message>
    <message>
        <source>PRD#:</source>
        <translation>PRD号:</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>端口:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Error:Invalid IP address!</source>
        <translation>错误：IP地址无效！</translation>
    </message>
</context>
<context>
    <name>RuvPriWatchallDChannelStatinfoDlg</name>
    <message>
        <source>All D-Channel Statistics Info</source>
        <translation>全部D通道统计信息</translation>
    </message>
    <message>
        <source>RUV Node No </source>
        <translation>RUV节点号 </translation>
    </message>
    <message>
        <source> Board No </source>
        <translation> 板号 </translation>
    </message>
</context>
<context>
    <name>RuvPri_D_ChannelTableWidget</name>
    <message>
        <source>&amp;Active</source>
        <translation>激活(&amp;A)</translation>
    </message>
    <message>
        <source>D&amp;eactive</source>
        <translation>去激活(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Ok HDLC State</source>
        <translation>HDLC状态(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>删除(&amp;D)</translation>
    </message>
    <message>
        <source>De&amp;fault</source>
        <translation>恢复默认(&amp;F)</translation>
    </message>
    <message>
        <source>Warning: confirm to do this ?</source>
        <translation>警告：确认执行此操作？</translation>
    </message>
    <message>
        <source>Error:[Board#%1] delete D-Channel(%2.%3.%4) failure ! for status error.</source>
        <translation>错误：[板卡#%1] 删除D通道(%2.%3.%4)失败！D通道状态错误。</translation>
    </message>
    <message>
        <source>Info:[Board#%1] active D-Channel(%2.%3.%4) success !
</source>
        <translation>信息：[板卡#%1] 激活D通道(%2.%3.%4)成功！
</translation>
    </message>
    <message>
        <source>Error:[Board#%1] active D-Channel(%2.%3.%4) failure ! for [%5]</source>
        <translation>错误：[板卡#%1] 激活D通道(%2.%3.%4)失败！原因：[%5]</translation>
    </message>
    <message>
        <source>Info:[Board#%1] deactive D-Channel(%2.%3.%4) success !
</source>
        <translation>信息：[板卡#%1] 去激活D通道(%2.%3.%4)成功！
</translation>
    </message>
    <message>
        <source>Error:[Board#%1] deactive D-Channel(%2.%3.%4) failure ! for [%5]</source>
        <translation>错误：[板卡#%1] 去激活D通道(%2.%3.%4)失败！原因：[%5]</translation>
    </message>
    <message>
        <source>Info:[Board#%1] delete D-Channel(%2.%3.%4) success !
</source>
        <translation>信息：[板卡#%1] 删除D通道(%2.%3.%4)成功！
</translation>
    </message>
    <message>
        <source>Error:[Board#%1] delete D-Channel(%2.%3.%4) failure ! for [%5]</source>
        <translation>错误：[板卡#%1] 删除D通道(%2.%3.%4)失败！原因：[%5]</translation>
    </message>
    <message>
        <source>Error:[Board#%d] default D-Channel(%d.%d.%d) failure [%1]!</source>
        <translation>错误：[板卡#%d] D通道(%d.%d.%d)恢复默认配置失败 [%1]！</translation>
    </message>
    <message>
        <source>Info:[Board#%d] default D-Channel success !</source>
        <translation>信息：[板卡#%d] D通道恢复默认配置成功！</translation>
    </message>
    <message>
        <source>Signal Channel HDLC State @PRI(%1.%2.%3)</source>
        <translation>信令信道HDLC状态 @PRI(%1.%2.%3)</translation>
    </message>
    <message>
        <source>Error: span not configure !</source>
        <translation>错误：该中继未配置！</translation>
    </message>
    <message>
        <source>Error: [Board#%1] add D-Channel(%2.%3.%4)failure! for [%5] !
</source>
        <translation>错误：[板卡#%1] 添加D通道(%2.%3.%4)失败！原因：[%5]！
</translation>
    </message>
</context>
<context>
    <name>RuvResWorkView</name>
    <message>
        <source>MC</source>
        <translation>MC</translation>
    </message>
    <message>
        <source>RUV Node </source>
        <translation>RUV节点 </translation>
    </message>
    <message>
        <source>PRD </source>
        <translation>PRD </translation>
    </message>
    <message>
        <source>M3GC </source>
        <translation>M3GC </translation>
    </message>
    <message>
        <source>[IP: </source>
        <translation>[IP: </translation>
    </message>
    <message>
        <source>,%1</source>
        <translation>,%1</translation>
    </message>
    <message>
        <source>Error add %1(%2)failure! for[%3]</source>
        <translation>错误：添加%1(%2)失败！原因[%3]</translation>
    </message>
    <message>
        <source>Warning:  Getting all board info! Do you continue?</source>
        <translation>警告：将获取所有单板信息！是否继续？</translation>
    </message>
    <message>
        <source>Error：delete RUV6000[%1]failure! Because Device may be activated</source>
        <translation>错误：删除RUV6000[%1]失败！设备可能处于激活状态</translation>
    </message>
    <message>
        <source>Error：delete RUV4000[%1]failure! Because Device may be activated</source>
        <translation>错误：删除RUV4000[%1]失败！设备可能处于激活状态</translation>
    </message>
    <message>
        <source>Error：delete RUV1000[%1]failure! Because Device may be activated</source>
        <translation>错误：删除RUV1000[%1]失败！设备可能处于激活状态</translation>
    </message>
    <message>
        <source>Error：delete RUV300[%1]failure! Because Device may be activated</source>
        <translation>错误：删除RUV300[%1]失败！设备可能处于激活状态</translation>
    </message>
    <message>
        <source>Error：delete RUVPRD[%1]failure! Because Device may be activated</source>
        <translation>错误：删除RUVPRD[%1]失败！设备可能处于激活状态</translation>
    </message>
    <message>
        <source>Error：delete RUVM3GC[%1]failure! Because Device may be activated</source>
        <translation>错误：删除RUVM3GC[%1]失败！设备可能处于激活状态</translation>
    </message>
</context>
<context>
    <name>RuvResetComponentDialog</name>
    <message>
        <source>Reset the Board...</source>
        <translation>复位单板...</translation>
    </message>
    <message>
        <source>RUV Node#</source>
        <translation>RUV节点号</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>复位</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>全部复位</translation>
    </message>
</context>
<context>
    <name>RuvResetComponentTreeView</name>
    <message>
        <source>Mother Borad</source>
        <translation>母板</translation>
    </message>
    <message>
        <source>Matrix</source>
        <translation>交换矩阵</translation>
    </message>
    <message>
        <source>16 x 16 Matrix</source>
        <translation>16 x 16交换矩阵</translation>
    </message>
    <message>
        <source>Timing System</source>
        <translation>时钟系统</translation>
    </message>
    <message>
        <source>Stratum 3, Stratum 4 Enhanced and Stratum 4 Timing System</source>
        <translation>三级、增强四级和四级时钟系统</translation>
    </message>
    <message>
        <source>Fiber Optic Trunk Interface Board</source>
        <translation>光纤中继接口板</translation>
    </message>
    <message>
        <source>Fiber Optic Trunk Interface Board on the rear I/O Board</source>
        <translation>后背I/O板上的光纤中继接口板</translation>
    </message>
    <message>
        <source>BITS</source>
        <translation>BITS</translation>
    </message>
    <message>
        <source>BITS(Building Integrated Timing Supply)</source>
        <translation>BITS(大楼综合定时供给)</translation>
    </message>
    <message>
        <source>Signaling Borad%1</source>
        <translation>信令板%1</translation>
    </message>
    <message>
        <source>Signaling Borad On  the rear Board SLOT%1</source>
        <translation>后背板槽位%1上的信令板</translation>
    </message>
    <message>
        <source>Mother Borad Ethernet Switch%1</source>
        <translation>母板以太网交换机%1</translation>
    </message>
    <message>
        <source>Mother Borad 10/100Mb Ethernet Switch%1</source>
        <translation>母板10/100Mb以太网交换机%1</translation>
    </message>
    <message>
        <source>Expansion Borad Ethernet Switch%1</source>
        <translation>扩展板以太网交换机%1</translation>
    </message>
    <message>
        <source>Expansion Borad 10/100Mb Ethernet Switch%1</source>
        <translation>扩展板10/100Mb以太网交换机%1</translation>
    </message>
    <message>
        <source>MB DSP/XOIP Daughter Board%1</source>
        <translation>母板DSP/XOIP子板%1</translation>
    </message>
    <message>
        <source>DSP/XOIP Daughter Board On the Mother Board%1</source>
        <translation>母板上的DSP/XOIP子板%1</translation>
    </message>
    <message>
        <source>EB DSP/XOIP Daughter Board%1</source>
        <translation>扩展板DSP/XOIP子板%1</translation>
    </message>
    <message>
        <source>DSP/XOIP Daughter Board On the Expansion Board%1</source>
        <translation>扩展板上的DSP/XOIP子板%1</translation>
    </message>
    <message>
        <source>SPAN[%1.%2]</source>
        <translation>中继[%1.%2]</translation>
    </message>
    <message>
        <source>E1/T1/J1 SPANs[%1.%2]</source>
        <translation>E1/T1/J1中继[%1.%2]</translation>
    </message>
    <message>
        <source>Analog Borad</source>
        <translation>模拟板</translation>
    </message>
    <message>
        <source>signal process module</source>
        <translation>信号处理模块</translation>
    </message>
    <message>
        <source>No</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Component</source>
        <translation>部件</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>复位(&amp;R)</translation>
    </message>
    <message>
        <source>Reset &amp;All</source>
        <translation>全部复位(&amp;A)</translation>
    </message>
    <message>
        <source>Warning: Reset this module, all operation with it will be reset. Do you continue ?</source>
        <translation>警告：复位此模块，与其相关的所有操作都将被复位。是否继续？</translation>
    </message>
    <message>
        <source>Error: Reset failure [%1]!</source>
        <translation>错误：复位失败 [%1]！</translation>
    </message>
    <message>
        <source>Info: Reset success !</source>
        <translation>提示：复位成功！</translation>
    </message>
    <message>
        <source>Warning: Reset this RUV Node, all connections with MC and PRD will be lost and all commans to this RUV Node will fail. The mother board, expand board and all Daughter boards will be reset! Do you continue ?</source>
        <translation>警告：复位此RUV节点，与MC和PRD的所有连接都将断开，发往此RUV节点的所有命令都将失败。母板、扩展板及所有子板都将复位！是否继续？</translation>
    </message>
</context>
<context>
    <name>RuvSIPBrdSIPstackTabPage</name>
    <message>
        <source>Deactive</source>
        <translation>去激活</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>激活</translation>
    </message>
    <message>
        <source>Error: OAM_sip_deactivestack failure [%1] !</source>
        <translation>错误：OAM_sip_deactivestack 失败 [%1] !</translation>
    </message>
    <message>
        <source>Error: OAM_sip_activestack failure !Reason:[%1] Error code[%2] !</source>
        <translation>错误：OAM_sip_activestack 失败！原因：[%1] 错误码[%2] !</translation>
    </message>
    <message>
        <source>Error:failed to set SIP board[%1]&apos;s stack, device may be active now !</source>
        <translation>错误：设置SIP板[%1]的协议栈失败，设备可能正处于激活状态！</translation>
    </message>
    <message>
        <source>Warning!: failed to set SIP board[%1]&apos;s stack extconfig !</source>
        <translation>警告！：设置SIP板[%1]的协议栈扩展配置失败！</translation>
    </message>
    <message>
        <source>Info:successful setting SIP board[%1]&apos;s stack !</source>
        <translation>信息：设置SIP板[%1]的协议栈成功！</translation>
    </message>
    <message>
        <source>SIP Stack-Status&gt;</source>
        <translation>SIP协议栈状态&gt;</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Transport</source>
        <translation>传输</translation>
    </message>
    <message>
        <source>DNS/Proxy</source>
        <translation>DNS/代理</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>定时器</translation>
    </message>
    <message>
        <source>WebRTC</source>
        <translation>WebRTC</translation>
    </message>
</context>
<context>
    <name>RuvSIPstackTimerConfigTabPage</name>
    <message>
        <source>T1</source>
        <translation>T1</translation>
    </message>
    <message>
        <source>T2</source>
        <translation>T2</translation>
    </message>
    <message>
        <source>T4</source>
        <translation>T4</translation>
    </message>
    <message>
        <source>GenLngrT</source>
        <translation>GenLngrT</translation>
    </message>
    <message>
        <source>InvtLngrT</source>
        <translation>InvtLngrT</translation>
    </message>
    <message>
        <source>PrvsnlT</source>
        <translation>PrvsnlT</translation>
    </message>
    <message>
        <source>CnclGenNoRespT</source>
        <translation>CnclGenNoRespT</translation>
    </message>
    <message>
        <source>CnclInvtNoRespT</source>
        <translation>CnclInvtNoRespT</translation>
    </message>
    <message>
        <source>GenReqTmtT</source>
        <translation>GenReqTmtT</translation>
    </message>
    <message>
        <source>SExp</source>
        <translation>SExp</translation>
    </message>
    <message>
        <source>MinSE</source>
        <translation>MinSE</translation>
    </message>
</context>
<context>
    <name>RuvSIPstackTransferOptionsTabPage</name>
    <message>
        <source>UDP</source>
        <translation>UDP</translation>
    </message>
    <message>
        <source>TLS</source>
        <translation>TLS</translation>
    </message>
    <message>
        <source>TCP</source>
        <translation>TCP</translation>
    </message>
    <message>
        <source>ACK</source>
        <translation>ACK</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>Connection flag</source>
        <translation>连接标志</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>本地</translation>
    </message>
    <message>
        <source>Remote1</source>
        <translation>远端1</translation>
    </message>
    <message>
        <source>Remote2</source>
        <translation>远端2</translation>
    </message>
    <message>
        <source>Remote3</source>
        <translation>远端3</translation>
    </message>
    <message>
        <source>Remote4</source>
        <translation>远端4</translation>
    </message>
    <message>
        <source>Conection timeout</source>
        <translation>连接超时</translation>
    </message>
    <message>
        <source>ACK sender</source>
        <translation>ACK发送方</translation>
    </message>
    <message>
        <source>Prack sender</source>
        <translation>PRACK发送方</translation>
    </message>
    <message>
        <source>No Persistency</source>
        <translation>非持久连接</translation>
    </message>
    <message>
        <source>Persistency</source>
        <translation>持久连接</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>应用程序</translation>
    </message>
</context>
<context>
    <name>RuvSIPstack_DNS_Proxy_OptionsTabPage</name>
    <message>
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>代理</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>Transport</source>
        <translation>传输协议</translation>
    </message>
    <message>
        <source>Primary</source>
        <translation>首选</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>备用</translation>
    </message>
    <message>
        <source>Tertiary</source>
        <translation>第三</translation>
    </message>
    <message>
        <source>Host name</source>
        <translation>主机名</translation>
    </message>
    <message>
        <source>UDP</source>
        <translation>UDP</translation>
    </message>
    <message>
        <source>TCP</source>
        <translation>TCP</translation>
    </message>
</context>
<context>
    <name>RuvSIPstack_ExtConfig_TabPage</name>
    <message>
        <source>WS</source>
        <translation>WS</translation>
    </message>
    <message>
        <source>WSS</source>
        <translation>WSS</translation>
    </message>
    <message>
        <source>Enable Trace</source>
        <translation>启用跟踪</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>TLS</source>
        <translation>TLS</translation>
    </message>
</context>
<context>
    <name>RuvSS7BrdSignalStackAboutAlarmTabPage</name>
    <message>
        <source>MTP2</source>
        <translation>MTP2</translation>
    </message>
    <message>
        <source>MTP3</source>
        <translation>MTP3</translation>
    </message>
    <message>
        <source>ISUP</source>
        <translation>ISUP</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
</context>
<context>
    <name>RuvSS7BrdSignalStackAddWidget</name>
    <message>
        <source>Add Stack</source>
        <translation>增加协议栈</translation>
    </message>
    <message>
        <source>Error: set stack[%1] failure [%2]!</source>
        <translation>错误：设置协议栈[%1]失败 [%2]！</translation>
    </message>
    <message>
        <source>Error: active stack[%1] failure [%2]!</source>
        <translation>错误：激活协议栈[%1]失败 [%2]！</translation>
    </message>
    <message>
        <source>Info: set and active stack[%1] successful !</source>
        <translation>信息：设置并激活协议栈[%1]成功！</translation>
    </message>
    <message>
        <source>Info: set stack[%1] successful !</source>
        <translation>信息：设置协议栈[%1]成功！</translation>
    </message>
</context>
<context>
    <name>RuvSS7BrdSignalStackCICGroupAddWidget</name>
    <message>
        <source>Add CIC Group</source>
        <translation>添加CIC组</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Common Language Location Identifier</source>
        <translation>通用语言位置标识</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>激活</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
</context>
<context>
    <name>RuvSS7BrdSignalStackCICGroupAddWidgetGeneralTabPage</name>
    <message>
        <source>Show All Span</source>
        <translation>显示全部中继</translation>
    </message>
    <message>
        <source>Info: set CIC group[%1.%2] successful !</source>
        <translation>信息: 设置CIC组[%1.%2]成功 !</translation>
    </message>
    <message>
        <source>Error: active CIC group[%1.%2] failure [%3]!</source>
        <translation>错误: 激活CIC组[%1.%2]失败 [%3]!</translation>
    </message>
    <message>
        <source>Info: set and active CIC group[%1.%2] successful !</source>
        <translation>信息: 设置并激活CIC组[%1.%2]成功 !</translation>
    </message>
</context>
<context>
    <name>RuvSS7BrdSignalStackCICGroupModifyWidget</name>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Common Language Location Identifier</source>
        <translation>通用语言位置标识</translation>
    </message>
    <message>
        <source>Status&gt;</source>
        <translation>状态&gt;</translation>
    </message>
</context>
<context>
    <name>RuvSS7BrdSignalStackCICGroupModifyWidgetCLLITabPage</name>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
</context>
<context>
    <name>RuvSS7BrdSignalStackCICGroupModifyWidgetGeneralTabPage</name>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Warning: confirm to do this ?</source>
        <translation>警告: 确认执行此操作 ?</translation>
    </message>
    <message>
        <source>Error: set CIC group[%1.%2] timeslot+tsnum &gt; %3!</source>
        <translation>错误: 设置CIC组[%1.%2] 起始时隙+时隙数 &gt; %3!</translation>
    </message>
    <message>
        <source>Info: set CIC group[%1.%2] successful !</source>
        <translation>信息: 设置CIC组[%1.%2]成功 !</translation>
    </message>
</context>
<context>
    <name>RuvSS7BrdSignalStackCICGroupModifyWidgetStatusTabPage</name>
    <message>
        <source>Time Slot</source>
        <translation>时隙</translation>
    </message>
    <message>
        <source>Watch All</source>
        <translation>全部监视</translation>
    </message>
    <message>
        <source>※</source>
        <translation>※</translation>
    </message>
    <message>
        <source>RHB</source>
        <translation>RHB</translation>
    </message>
    <message>
        <source>LHB</source>
        <translation>LHB</translation>
    </message>
    <message>
        <source>RMB</source>
        <translation>RMB</translation>
    </message>
    <message>
        <source>LMB</source>
        <translation>LMB</translation>
    </message>
    <message>
        <source>CALL</source>
        <translation>呼叫</translation>
    </message>
    <message>
        <source>TRAN</source>
        <translation>TRAN</translation>
    </message>
    <message>
        <source>LU</source>
        <translation>LU</translation>
    </message>
    <message>
        <source>Status&gt;Description</source>
        <translation>状态&gt;描述</translation>
    </message>
    <message>
        <source>Circuit Remote Hardware Block</source>
        <translation>电路远端硬件闭塞</translation>
    </message>
    <message>
        <source>Circuit Remote Hardware Unblock</source>
        <translation>电路远端硬件解除闭塞</translation>
    </message>
    <message>
        <source>Circuit Local Hardware Block</source>
        <translation>电路本端硬件闭塞</translation>
    </message>
    <message>
        <source>Circuit Local Hardware Unblock</source>
        <translation>电路本端硬件解除闭塞</translation>
    </message>
    <message>
        <source>Circuit Remote Maintenance Block</source>
        <translation>电路远端维护闭塞</translation>
    </message>
    <message>
        <source>Circuit Remote Maintenance Unblock</source>
        <translation>电路远端维护解除闭塞</translation>
    </message>
    <message>
        <source>Circuit Local Maintenance Block</source>
        <translation>电路本端维护闭塞</translation>
    </message>
    <message>
        <source>Circuit Local Maintenance Unblock</source>
        <translation>电路本端维护解除闭塞</translation>
    </message>
    <message>
        <source>Circuit Transient Exist</source>
        <translation>电路存在暂态</translation>
    </message>
    <message>
        <source>Circuit Transient Not Exist</source>
        <translation>电路不存在暂态</translation>
    </message>
    <message>
        <source>Circuit Locally Unequipped Not Configed</source>
        <translation>电路本端未装备(未配置)</translation>
    </message>
    <message>
        <source>Circuit Locally Unequipped Configed</source>
        <translation>电路本端已配置</translation>
    </message>
    <message>
        <source>Call processing Idle</source>
        <translation>呼叫处理空闲</translation>
    </message>
    <message>
        <source>Call processing Incoming Busy</source>
        <translation>呼叫处理入局忙</translation>
    </message>
    <message>
        <source>Call processing Outgoing Busy</source>
        <translation>呼叫处理出局忙</translation>
    </message>
</context>
<context>
    <name>RuvSS7BrdSignalStackCfgTabPage</name>
    <message>
        <source>SS7_MTP2_VARI_NO</source>
        <translation>SS7_MTP2_VARI_NO</translation>
    </message>
    <message>
        <source>SS7_MTP2_VARI_ITU88</source>
        <translation>SS7_MTP2_VARI_ITU88</translation>
    </message>
    <message>
        <source>SS7_MTP2_VARI_ANSI88</source>
        <translation>SS7_MTP2_VARI_ANSI88</translation>
    </message>
    <message>
        <source>SS7_MTP2_VARI_ANSI92</source>
        <translation>SS7_MTP2_VARI_ANSI92</translation>
    </message>
    <message>
        <source>SS7_MTP2_VARI_ITU92</source>
        <translation>SS7_MTP2_VARI_ITU92</translation>
    </message>
    <message>
        <source>SS7_MTP2_VARI_TTC</source>
        <translation>SS7_MTP2_VARI_TTC</translation>
    </message>
    <message>
        <source>SS7_MTP2_VARI_NTT</source>
        <translation>SS7_MTP2_VARI_NTT</translation>
    </message>
    <message>
        <source>SS7_MTP3_VARI_NO</source>
        <translation>SS7_MTP3_VARI_NO</translation>
    </message>
    <message>
        <source>SS7_MTP3_VARI_ANS</source>
        <translation>SS7_MTP3_VARI_ANS</translation>
    </message>
    <message>
        <source>SS7_MTP3_VARI_ITU</source>
        <translation>SS7_MTP3_VARI_ITU</translation>
    </message>
    <message>
        <source>SS7_MTP3_VARI_CHINA</source>
        <translation>SS7_MTP3_VARI_CHINA</translation>
    </message>
    <message>
        <source>SS7_MTP3_VARI_BICI</source>
        <translation>SS7_MTP3_VARI_BICI</translation>
    </message>
    <message>
        <source>SS7_MTP3_VARI_ANS96</source>
        <translation>SS7_MTP3_VARI_ANS96</translation>
    </message>
    <message>
        <source>SS7_MTP3_VARI_TTC</source>
        <translation>SS7_MTP3_VARI_TTC</translation>
    </message>
    <message>
        <source>SS7_MTP3_VARI_NTT</source>
        <translation>SS7_MTP3_VARI_NTT</translation>
    </message>
    <message>
        <source>SS7_MTP3P_VARI_NO</source>
        <translation>SS7_MTP3P_VARI_NO</translation>
    </message>
    <message>
        <source>SS7_MTP3P_VARI_ITU</source>
        <translation>SS7_MTP3P_VARI_ITU</translation>
    </message>
    <message>
        <source>SS7_MTP3P_VARI_ANS88</source>
        <translation>SS7_MTP3P_VARI_ANS88</translation>
    </message>
    <message>
        <source>SS7_MTP3P_VARI_SCCP</source>
        <translation>SS7_MTP3P_VARI_SCCP</translation>
    </message>
    <message>
        <source>SS7_MTP3P_VARI_TUP</source>
        <translation>SS7_MTP3P_VARI_TUP</translation>
    </message>
    <message>
        <source>SS7_MTP3P_VARI_ISUP</source>
        <translation>SS7_MTP3P_VARI_ISUP</translation>
    </message>
    <message>
        <source>SS7_MTP3P_VARI_DUP</source>
        <translation>SS7_MTP3P_VARI_DUP</translation>
    </message>
    <message>
        <source>SS7_MTP3P_VARI_DUPF</source>
        <translation>SS7_MTP3P_VARI_DUPF</translation>
    </message>
    <message>
        <source>SS7_MTP3P_VARI_MTUP</source>
        <translation>SS7_MTP3P_VARI_MTUP</translation>
    </message>
    <message>
        <source>SS7_MTP3P_VARI_B_ISUP</source>
        <translation>SS7_MTP3P_VARI_B_ISUP</translation>
    </message>
    <message>
        <source>SS7_MTP3P_VARI_S_ISUP</source>
        <translation>SS7_MTP3P_VARI_S_ISUP</translation>
    </message>
    <message>
        <source>SS7_MTP3P_VARI_AAL2</source>
        <translation>SS7_MTP3P_VARI_AAL2</translation>
    </message>
    <message>
        <source>SS7_MTP3P_VARI_BICC</source>
        <translation>SS7_MTP3P_VARI_BICC</translation>
    </message>
    <message>
        <source>SS7_MTP3P_VARI_GCP</source>
        <translation>SS7_MTP3P_VARI_GCP</translation>
    </message>
    <message>
        <source>SS7_MTP3P_VARI_TTC</source>
        <translation>SS7_MTP3P_VARI_TTC</translation>
    </message>
    <message>
        <source>SS7_ISUP_VARI_NO</source>
        <translation>SS7_ISUP_VARI_NO</translation>
    </message>
    <message>
        <source>SS7_ISUP_VARI_ITU</source>
        <translation>SS7_ISUP_VARI_ITU</translation>
    </message>
    <message>
        <source>SS7_ISUP_VARI_ANS88</source>
        <translation>SS7_ISUP_VARI_ANS88</translation>
    </message>
    <message>
        <source>SS7_ISUP_VARI_ANS92</source>
        <translation>SS7_ISUP_VARI_ANS92</translation>
    </message>
    <message>
        <source>SS7_ISUP_VARI_SINGTEL</source>
        <translation>SS7_ISUP_VARI_SINGTEL</translation>
    </message>
    <message>
        <source>SS7_ISUP_VARI_Q767</source>
        <translation>SS7_ISUP_VARI_Q767</translation>
    </message>
    <message>
        <source>SS7_ISUP_VARI_ETSI</source>
        <translation>SS7_ISUP_VARI_ETSI</translation>
    </message>
    <message>
        <source>SS7_ISUP_VARI_FTZ</source>
        <translation>SS7_ISUP_VARI_FTZ</translation>
    </message>
    <message>
        <source>SS7_ISUP_VARI_RUSSIA</source>
        <translation>SS7_ISUP_VARI_RUSSIA</translation>
    </message>
    <message>
        <source>SS7_ISUP_VARI_BELL</source>
        <translation>SS7_ISUP_VARI_BELL</translation>
    </message>
    <message>
        <source>SS7_ISUP_VARI_NTT</source>
        <translation>SS7_ISUP_VARI_NTT</translation>
    </message>
    <message>
        <source>SS7_ISUP_VARI_ANS95</source>
        <translation>SS7_ISUP_VARI_ANS95</translation>
    </message>
    <message>
        <source>SS7_ISUP_VARI_ITU97</source>
        <translation>SS7_ISUP_VARI_ITU97</translation>
    </message>
    <message>
        <source>SS7_ISUP_VARI_ETSIV3</source>
        <translation>SS7_ISUP_VARI_ETSIV3</translation>
    </message>
    <message>
        <source>SS7_ISUP_VARI_TTC</source>
        <translation>SS7_ISUP_VARI_TTC</translation>
    </message>
    <message>
        <source>SS7_ISUP_CC_VARI_NO</source>
        <translation>SS7_ISUP_CC_VARI_NO</translation>
    </message>
    <message>
        <source>SS7_ISUP_CC_VARI_ITU</source>
        <translation>SS7_ISUP_CC_VARI_ITU</translation>
    </message>
    <message>
        <source>SS7_ISUP_CC_VARI_ANS88</source>
        <translation>SS7_ISUP_CC_VARI_ANS88</translation>
    </message>
    <message>
        <source>SS7_ISUP_CC_VARI_ANS92</source>
        <translation>SS7_ISUP_CC_VARI_ANS92</translation>
    </message>
    <message>
        <source>SS7_ISUP_CC_VARI_SINGTEL</source>
        <translation>SS7_ISUP_CC_VARI_SINGTEL</translation>
    </message>
    <message>
        <source>SS7_ISUP_CC_VARI_Q767</source>
        <translation>SS7_ISUP_CC_VARI_Q767</translation>
    </message>
    <message>
        <source>SS7_ISUP_CC_VARI_ETSI</source>
        <translation>SS7_ISUP_CC_VARI_ETSI</translation>
    </message>
    <message>
        <source>SS7_ISUP_CC_VARI_FTZ</source>
        <translation>SS7_ISUP_CC_VARI_FTZ</translation>
    </message>
    <message>
        <source>SS7_ISUP_CC_VARI_RUSSIA</source>
        <translation>SS7_ISUP_CC_VARI_RUSSIA</translation>
    </message>
    <message>
        <source>SS7_ISUP_CC_VARI_BELL</source>
        <translation>SS7_ISUP_CC_VARI_BELL</translation>
    </message>
    <message>
        <source>SS7_ISUP_CC_VARI_NTT</source>
        <translation>SS7_ISUP_CC_VARI_NTT</translation>
    </message>
    <message>
        <source>SS7_ISUP_CC_VARI_ANS95</source>
        <translation>SS7_ISUP_CC_VARI_ANS95</translation>
    </message>
    <message>
        <source>SS7_ISUP_CC_VARI_ITU97</source>
        <translation>SS7_ISUP_CC_VARI_ITU97</translation>
    </message>
    <message>
        <source>SS7_ISUP_CC_VARI_ETSIV3</source>
        <translation>SS7_ISUP_CC_VARI_ETSIV3</translation>
    </message>
    <message>
        <source>SS7_ISUP_CC_VARI_TTC</source>
        <translation>SS7_ISUP_CC_VARI_TTC</translation>
    </message>
    <message>
        <source>Stack ID=%1 %2 (OPC= %3-%4-%5)</source>
        <translation>协议栈ID=%1 %2 (OPC= %3-%4-%5)</translation>
    </message>
    <message>
        <source>Link Set ID=%1 %2 (APC=%3-%4-%5)</source>
        <translation>链路集ID=%1 %2 (APC=%3-%4-%5)</translation>
    </message>
    <message>
        <source>Link ID=%1 %2 HostLink(LinkSLC=%3 nodeNo=%4 brdNo=%5 linkId = %6)LUC=%7</source>
        <translation>链路ID=%1 %2 主机链路(信令链路码=%3 节点号=%4 板号=%5 链路ID = %6)LUC=%7</translation>
    </message>
    <message>
        <source>Link ID=%1 %2 (LinkSLC=%3 Channel=%4-%5-%6-%7)LUC=%8</source>
        <translation>链路ID=%1 %2 (信令链路码=%3 时隙=%4-%5-%6-%7)LUC=%8</translation>
    </message>
    <message>
        <source>Signaling Route Set ID=%1 %2 (DPC=%3-%4-%5)</source>
        <translation>信令路由集ID=%1 %2 (DPC=%3-%4-%5)</translation>
    </message>
    <message>
        <source>Signaling Route ID=%1 %2 (LinkSetID=%3)</source>
        <translation>信令路由ID=%1 %2 (链路集ID=%3)</translation>
    </message>
    <message>
        <source>CIC Group Set[%1] TrunkBoard=%2-%3</source>
        <translation>CIC群集[%1] 中继板=%2-%3</translation>
    </message>
    <message>
        <source>CIC Group ID=%1 %2 (DPC=%3-%4-%5 BaseCIC=%6 Span=%7-%8-%9)</source>
        <translation>CIC群ID=%1 %2 (DPC=%3-%4-%5 起始CIC=%6 中继=%7-%8-%9)</translation>
    </message>
    <message>
        <source>Deactive</source>
        <translation>去激活</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>激活</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Config Error [Deactive]</source>
        <translation>配置错误 [去激活]</translation>
    </message>
    <message>
        <source>Config Error [Activation failure]</source>
        <translation>配置错误 [激活失败]</translation>
    </message>
    <message>
        <source>Config Error [Active]</source>
        <translation>配置错误 [激活]</translation>
    </message>
    <message>
        <source>Config Error [Unknown]</source>
        <translation>配置错误 [未知]</translation>
    </message>
    <message>
        <source>Device Busy [Deactive]</source>
        <translation>设备忙 [去激活]</translation>
    </message>
    <message>
        <source>Device Busy [Activation failure]</source>
        <translation>设备忙 [激活失败]</translation>
    </message>
    <message>
        <source>Device Busy [Active]</source>
        <translation>设备忙 [激活]</translation>
    </message>
    <message>
        <source>Device Busy [Unknown]</source>
        <translation>设备忙 [未知]</translation>
    </message>
    <message>
        <source>Link set unavailable</source>
        <translation>链路集不可用</translation>
    </message>
    <message>
        <source>Link set available</source>
        <translation>链路集可用</translation>
    </message>
    <message>
        <source>Transfer prohibit</source>
        <translation>禁止传递</translation>
    </message>
    <message>
        <source>Transfer restricted</source>
        <translation>限制传递</translation>
    </message>
    <message>
        <source>Destination Unaccessible</source>
        <translation>目的地不可达</translation>
    </message>
    <message>
        <source>Destination Accessible</source>
        <translation>目的地可达</translation>
    </message>
    <message>
        <source>Route Unavailable</source>
        <translation>路由不可用</translation>
    </message>
    <message>
        <source>Route Available</source>
        <translation>路由可用</translation>
    </message>
</context>
<context>
    <name>RuvSS7BrdSignalStackLinkAddWidget</name>
    <message>
        <source>Add Link</source>
        <translation>增加链路</translation>
    </message>
    <message>
        <source>Show All Span</source>
        <translation>显示所有中继</translation>
    </message>
    <message>
        <source>options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>激活</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Error: add link[%1.%2.%3] failure [%4]!</source>
        <translation>错误：增加链路[%1.%2.%3]失败 [%4]！</translation>
    </message>
    <message>
        <source>Info: add link[%1.%2.%3] successful !</source>
        <translation>提示：增加链路[%1.%2.%3]成功！</translation>
    </message>
    <message>
        <source>Error: active LinkSet[%1.%2.%3] failure [%4]!</source>
        <translation>错误：激活链路[%1.%2.%3]失败 [%4]！</translation>
    </message>
    <message>
        <source>Info: set and active LinkSet[%1.%2.%3] successful !</source>
        <translation>提示：设置并激活链路[%1.%2.%3]成功！</translation>
    </message>
</context>
<context>
    <name>RuvSS7BrdSignalStackLinkModifyWidget</name>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Status&gt;</source>
        <translation>状态&gt;</translation>
    </message>
</context>
<context>
    <name>RuvSS7BrdSignalStackLinkModifyWidgetGeneralTabPage</name>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Warning: confirm to do this ?</source>
        <translation>警告：确认执行此操作？</translation>
    </message>
    <message>
        <source>Error: set link[%1.%2.%3] failure [%4]!</source>
        <translation>错误：设置链路[%1.%2.%3]失败 [%4]！</translation>
    </message>
    <message>
        <source>Info: set link[%1.%2.%3] successful !</source>
        <translation>提示：设置链路[%1.%2.%3]成功！</translation>
    </message>
</context>
<context>
    <name>RuvSS7BrdSignalStackLinkModifyWidgetStatusTabPage</name>
    <message>
        <source>Link Available</source>
        <translation>链路可用</translation>
    </message>
    <message>
        <source>Link Unavailable</source>
        <translation>链路不可用</translation>
    </message>
    <message>
        <source>Link Failed</source>
        <translation>链路故障</translation>
    </message>
    <message>
        <source>Link Connected</source>
        <translation>链路已连接</translation>
    </message>
    <message>
        <source>Link Local Busy</source>
        <translation>链路本端忙</translation>
    </message>
    <message>
        <source>Link Local Idle</source>
        <translation>链路本端空闲</translation>
    </message>
    <message>
        <source>Link Remote Busy</source>
        <translation>链路远端忙</translation>
    </message>
    <message>
        <source>Link Remote Idle</source>
        <translation>链路远端空闲</translation>
    </message>
    <message>
        <source>Link Local Blocked</source>
        <translation>链路本端闭塞</translation>
    </message>
    <message>
        <source>Link Local Unblocked</source>
        <translation>链路本端解除闭塞</translation>
    </message>
    <message>
        <source>Link Remote Blocked</source>
        <translation>链路远端闭塞</translation>
    </message>
    <message>
        <source>Link Remote Unblocked</source>
        <translation>链路远端解除闭塞</translation>
    </message>
    <message>
        <source>Link Local Inhibited</source>
        <translation>链路本端禁止</translation>
    </message>
    <message>
        <source>Link Local Uninhibited</source>
        <translation>链路本端解除禁止</translation>
    </message>
    <message>
        <source>Link Remote Inhibited</source>
        <translation>链路远端禁止</translation>
    </message>
    <message>
        <source>Link Remote Uninhibited</source>
        <translation>链路远端解除禁止</translation>
    </message>
    <message>
        <source>Link up counter(LUC)</source>
        <translation>链路建立计数(LUC)</translation>
    </message>
    <message>
        <source>Bit</source>
        <translation>位</translation>
    </message>
    <message>
        <source>Status&gt;Description</source>
        <translation>状态&gt;描述</translation>
    </message>
</context>
<context>
    <name>RuvSS7BrdSignalStackLinkSetAddWidget</name>
    <message>
        <source>Add Link Set</source>
        <translation>增加链路集</translation>
    </message>
    <message>
        <source>Link set ID</source>
        <translation>链路集号</translation>
    </message>
    <message>
        <source>Stack ID</source>
        <translation>协议栈号</translation>
    </message>
    <message>
        <source>APC</source>
        <translation>APC</translation>
    </message>
    <message>
        <source>Status&gt;</source>
        <translation>状态&gt;</translation>
    </message>
    <message>
        <source>Error: add link set[%1.%2] failure [%3]!</source>
        <translation>错误：增加链路集[%1.%2]失败 [%3]！</translation>
    </message>
    <message>
        <source>Error: active LinkSet[%1.%2] failure [%3]!</source>
        <translation>错误：激活链路集[%1.%2]失败 [%3]！</translation>
    </message>
    <message>
        <source>Info: set and active LinkSet[%1.%2] successful !</source>
        <translation>信息：设置并激活链路集[%1.%2]成功！</translation>
    </message>
    <message>
        <source>Info: add link set[%1.%2] successful !</source>
        <translation>信息：增加链路集[%1.%2]成功！</translation>
    </message>
</context>
<context>
    <name>RuvSS7BrdSignalStackLinkSetModifyWidget</name>
    <message>
        <source>Link set ID</source>
        <translation>链路集号</translation>
    </message>
    <message>
        <source>Stack ID</source>
        <translation>协议栈号</translation>
    </message>
    <message>
        <source>APC</source>
        <translation>APC</translation>
    </message>
    <message>
        <source>Status&gt;</source>
        <translation>状态&gt;</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Warning: confirm to do this ?</source>
        <translation>警告：确认执行此操作吗？</translation>
    </message>
    <message>
        <source>Error: set link set[%1.%2] failure [%3]!</source>
        <translation>错误：设置链路集[%1.%2]失败 [%3]！</translation>
    </message>
    <message>
        <source>Info: set link set[%1.%2] successful !</source>
        <translation>信息：设置链路集[%1.%2]成功！</translation>
    </message>
</context>
<context>
    <name>RuvSS7BrdSignalStackModifyWidget</name>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Warning: Confirm to do this ?</source>
        <translation>警告：确认执行此操作吗？</translation>
    </message>
    <message>
        <source>Error: set stack[%1] failure for device may be activated !</source>
        <translation>错误：设置协议栈[%1]失败，该协议栈可能已激活！</translation>
    </message>
    <message>
        <source>Error: set stack[%1] failure [%2]!</source>
        <translation>错误：设置协议栈[%1]失败 [%2]！</translation>
    </message>
    <message>
        <source>Info: set stack[%1] successful !</source>
        <translation>信息：设置协议栈[%1]成功！</translation>
    </message>
</context>
<context>
    <name>RuvSS7BrdSignalStackRouteAddWidget</name>
    <message>
        <source>Add Signal Route</source>
        <translation>增加信令路由</translation>
    </message>
    <message>
        <source>Route ID</source>
        <translation>路由号</translation>
    </message>
    <message>
        <source>Link set ID</source>
        <translation>链路集号</translation>
    </message>
    <message>
        <source>Stack ID</source>
        <translation>协议栈号</translation>
    </message>
    <message>
        <source>Routeset Priority</source>
        <translation>路由优先级</translation>
    </message>
    <message>
        <source>Route set ID</source>
        <translation>路由集号</translation>
    </message>
    <message>
        <source>Status&gt;</source>
        <translation>状态&gt;</translation>
    </message>
    <message>
        <source>(0～23)</source>
        <translation>(0～23)</translation>
    </message>
    <message>
        <source>Error: add signal route[%1.%2.%3] failure [%4]!</source>
        <translation>错误：增加信令路由[%1.%2.%3]失败 [%4]！</translation>
    </message>
    <message>
        <source>Error: active signal route[%1.%2.%3] failure [%4]!</source>
        <translation>错误：激活信令路由[%1.%2.%3]失败 [%4]！</translation>
    </message>
    <message>
        <source>Info: add and active signal route[%1.%2.%3] successful !</source>
        <translation>信息：增加并激活信令路由[%1.%2.%3]成功！</translation>
    </message>
    <message>
        <source>Info: add signal route[%1.%2.%3] successful !</source>
        <translation>信息：增加信令路由[%1.%2.%3]成功！</translation>
    </message>
</context>
<context>
    <name>RuvSS7BrdSignalStackRouteModifyWidget</name>
    <message>
        <source>Route ID</source>
        <translation>路由号</translation>
    </message>
    <message>
        <source>Link set ID</source>
        <translation>链路集号</translation>
    </message>
    <message>
        <source>Stack ID</source>
        <translation>协议栈号</translation>
    </message>
    <message>
        <source>Routeset Priority</source>
        <translation>路由优先级</translation>
    </message>
    <message>
        <source>Route set ID</source>
        <translation>路由集号</translation>
    </message>
    <message>
        <source>Status&gt;</source>
        <translation>状态&gt;</translation>
    </message>
    <message>
        <source>(0～23)</source>
        <translation>(0～23)</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Warning: confirm to do this ?</source>
        <translation>警告：确认执行此操作吗？</translation>
    </message>
    <message>
        <source>Error: set signal route[%1.%2.%3] failure [%4]!</source>
        <translation>错误：设置信令路由[%1.%2.%3]失败 [%4]！</translation>
    </message>
    <message>
        <source>Info: set signal route[%1.%2.%3] successful !</source>
        <translation>信息：设置信令路由[%1.%2.%3]成功！</translation>
    </message>
</context>
<context>
    <name>RuvSS7BrdSignalStackRouteSetAddWidget</name>
    <message>
        <source>Add Route Set</source>
        <translation>增加路由集</translation>
    </message>
    <message>
        <source>Route set ID</source>
        <translation>路由集号</translation>
    </message>
    <message>
        <source>Stack ID</source>
        <translation>协议栈号</translation>
    </message>
    <message>
        <source>DPC</source>
        <translation>目的信令点</translation>
    </message>
    <message>
        <source>Destination Status</source>
        <translation>目的地状态</translation>
    </message>
    <message>
        <source>Error: add signal route set[%1.%2] filure [%3]!</source>
        <translation>错误：增加信令路由集[%1.%2]失败 [%3]！</translation>
    </message>
    <message>
        <source>Error: active signal route set[%1.%2] failure [%3]!</source>
        <translation>错误：激活信令路由集[%1.%2]失败 [%3]！</translation>
    </message>
    <message>
        <source>Info: add and active signal route set[%1.%2] successful !</source>
        <translation>信息：增加并激活信令路由集[%1.%2]成功！</translation>
    </message>
    <message>
        <source>Info: add signal route set[%1.%2] successful !</source>
        <translation>信息：增加信令路由集[%1.%2]成功！</translation>
    </message>
</context>
<context>
    <name>RuvSS7BrdSignalStackRouteSetModifyWidget</name>
    <message>
        <source>Route set ID</source>
        <translation>路由集号</translation>
    </message>
    <message>
        <source>Stack ID</source>
        <translation>协议栈号</translation>
    </message>
    <message>
        <source>DPC</source>
        <translation>目的信令点</translation>
    </message>
    <message>
        <source>Destination Status</source>
        <translation>目的地状态</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Warning: confirm to do this ?</source>
        <translation>警告：确认执行此操作吗？</translation>
    </message>
    <message>
        <source>Error: set signal route set[%1.%2] failure [%3]!</source>
        <translation>错误：设置信令路由集[%1.%2]失败 [%3]！</translation>
    </message>
    <message>
        <source>Info: set signal route set[%1.%2] successful !</source>
        <translation>信息：设置信令路由集[%1.%2]成功！</translation>
    </message>
</context>
<context>
    <name>RuvSS7BrdSignalStackSpanTimeSlotStatusWatchAllDlg</name>
    <message>
        <source>Unblock Circuit Group</source>
        <translation>电路群解除闭塞</translation>
    </message>
    <message>
        <source>Info: unblock circuit group success !</source>
        <translation>信息: 电路群解除闭塞成功 !</translation>
    </message>
    <message>
        <source>Error: unblock circuit group failure [%1]!</source>
        <translation>错误: 电路群解除闭塞失败 [%1]!</translation>
    </message>
    <message>
        <source>Block Circuit Group</source>
        <translation>电路群闭塞</translation>
    </message>
    <message>
        <source>Info: block circuit group success !</source>
        <translation>信息: 电路群闭塞成功 !</translation>
    </message>
    <message>
        <source>Error: block circuit group failure [%1]!</source>
        <translation>错误: 电路群闭塞失败 [%1]!</translation>
    </message>
    <message>
        <source>Reset Circuit Group</source>
        <translation>电路群复原</translation>
    </message>
    <message>
        <source>Info: reset circuit group success !</source>
        <translation>信息: 电路群复原成功 !</translation>
    </message>
    <message>
        <source>Error: reset circuit group failure [%1]!</source>
        <translation>错误: 电路群复原失败 [%1]!</translation>
    </message>
    <message>
        <source>Usable/Idle</source>
        <translation>可用/空闲</translation>
    </message>
    <message>
        <source>Hardware block</source>
        <translation>硬件闭塞</translation>
    </message>
    <message>
        <source>Maintenance block</source>
        <translation>维护闭塞</translation>
    </message>
    <message>
        <source>In busy</source>
        <translation>入局忙</translation>
    </message>
    <message>
        <source>Out busy</source>
        <translation>出局忙</translation>
    </message>
    <message>
        <source>Not Setup</source>
        <translation>未建立</translation>
    </message>
</context>
<context>
    <name>RuvSS7BrdSignalStackTreeWidget</name>
    <message>
        <source>Ex&amp;pand ALL</source>
        <translation>全部展开(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Collapse All</source>
        <translation>全部折叠(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Batch Circuit Group Config</source>
        <translation>批量配置电路群(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Add Stack</source>
        <translation>添加协议栈(&amp;A)</translation>
    </message>
    <message>
        <source>Add &amp;Link Set</source>
        <translation>添加链路集(&amp;L)</translation>
    </message>
    <message>
        <source>Add Ro&amp;ute Set</source>
        <translation>添加路由集(&amp;U)</translation>
    </message>
    <message>
        <source>Add C&amp;IC Group</source>
        <translation>添加CIC群(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Active Stack</source>
        <translation>激活协议栈(&amp;A)</translation>
    </message>
    <message>
        <source>D&amp;eactive Stack</source>
        <translation>去激活协议栈(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Delete Stack</source>
        <translation>删除协议栈(&amp;D)</translation>
    </message>
    <message>
        <source>Add &amp;Link</source>
        <translation>添加链路(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Activate Link Set</source>
        <translation>激活链路集(&amp;A)</translation>
    </message>
    <message>
        <source>D&amp;eactivate Link Set</source>
        <translation>去激活链路集(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Delete Link Set</source>
        <translation>删除链路集(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Activate Link</source>
        <translation>激活链路(&amp;A)</translation>
    </message>
    <message>
        <source>D&amp;eactivate Link</source>
        <translation>去激活链路(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Delete Link</source>
        <translation>删除链路(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;OK HDLC State</source>
        <translation>HDLC状态(&amp;O)</translation>
    </message>
    <message>
        <source>Add Signal Rou&amp;te</source>
        <translation>添加信令路由(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Activate Signal Route Set</source>
        <translation>激活信令路由集(&amp;A)</translation>
    </message>
    <message>
        <source>D&amp;eactivate Signal Route Set</source>
        <translation>去激活信令路由集(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Delete Signal Route Set</source>
        <translation>删除信令路由集(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Activate Signal Route</source>
        <translation>激活信令路由(&amp;A)</translation>
    </message>
    <message>
        <source>D&amp;eactivate Signal Route</source>
        <translation>去激活信令路由(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Delete Signal Route</source>
        <translation>删除信令路由(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Activate CIC Group</source>
        <translation>激活CIC群(&amp;A)</translation>
    </message>
    <message>
        <source>D&amp;eactivate CIC Group</source>
        <translation>去激活CIC群(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Block Circuit Group</source>
        <translation>闭塞电路群(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Unblock Circuit Group</source>
        <translation>解除闭塞电路群(&amp;U)</translation>
    </message>
    <message>
        <source>Re&amp;set Circuit Group</source>
        <translation>复原电路群(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Delete Circuit Group</source>
        <translation>删除电路群(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>刷新(&amp;R)</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Signal Channel HDLC State @SS7(%1.%2.%3)</source>
        <translation>信令信道HDLC状态 @SS7(%1.%2.%3)</translation>
    </message>
    <message>
        <source>Error: active stack[%1] failure for device may be activated !</source>
        <translation>错误：激活协议栈[%1]失败，设备可能已激活！</translation>
    </message>
    <message>
        <source>Info: active stack[%1] success !
</source>
        <translation>提示：激活协议栈[%1]成功！
</translation>
    </message>
    <message>
        <source>Error: active stack[%1] failure [%2]!</source>
        <translation>错误：激活协议栈[%1]失败 [%2]！</translation>
    </message>
    <message>
        <source>Error: deactive stack[%1] failure for device may be deactivated !</source>
        <translation>错误：去激活协议栈[%1]失败，设备可能已去激活！</translation>
    </message>
    <message>
        <source>Info: deactive stack[%1] success !
</source>
        <translation>提示：去激活协议栈[%1]成功！
</translation>
    </message>
    <message>
        <source>Error: deactive stack[%1] failure [%2]!</source>
        <translation>错误：去激活协议栈[%1]失败 [%2]！</translation>
    </message>
    <message>
        <source>Error: delete stack[%1] failure for device may be activated !</source>
        <translation>错误：删除协议栈[%1]失败，设备可能已激活！</translation>
    </message>
    <message>
        <source>Info: delete stack[%1] success !
</source>
        <translation>提示：删除协议栈[%1]成功！
</translation>
    </message>
    <message>
        <source>Error: delete stack[%1] failure [%2]!</source>
        <translation>错误：删除协议栈[%1]失败 [%2]！</translation>
    </message>
    <message>
        <source>Error: activate link set [%1.%2] failure for device is  activated now !</source>
        <translation>错误：激活链路集[%1.%2]失败，设备现已激活！</translation>
    </message>
    <message>
        <source>Info: activate link set [%1.%2] successful !
</source>
        <translation>提示：激活链路集[%1.%2]成功！
</translation>
    </message>
    <message>
        <source>Error: activate link set [%1.%2] failure [%3]!
</source>
        <translation>错误：激活链路集[%1.%2]失败 [%3]！
</translation>
    </message>
    <message>
        <source>Error: deactivate link set [%1.%2] failure for device is  deactivated now !</source>
        <translation>错误：去激活链路集[%1.%2]失败，设备现已去激活！</translation>
    </message>
    <message>
        <source>Info: deactivate link set [%1.%2] successful !
</source>
        <translation>提示：去激活链路集[%1.%2]成功！
</translation>
    </message>
    <message>
        <source>Error: deactivate link set [%1.%2] failure [%3]!
</source>
        <translation>错误：去激活链路集[%1.%2]失败 [%3]！
</translation>
    </message>
    <message>
        <source>Error: delete link set [%1.%2] failure for device may be activated !</source>
        <translation>错误：删除链路集[%1.%2]失败，设备可能已激活！</translation>
    </message>
    <message>
        <source>Info: delete link set [%1.%2] successful !
</source>
        <translation>提示：删除链路集[%1.%2]成功！
</translation>
    </message>
    <message>
        <source>Error: delete link set [%1.%2] failure [%3]!
</source>
        <translation>错误：删除链路集[%1.%2]失败 [%3]！
</translation>
    </message>
    <message>
        <source>Error: activate link [%1.%2.%3] failure for device may be activated !</source>
        <translation>错误：激活链路[%1.%2.%3]失败，设备可能已激活！</translation>
    </message>
    <message>
        <source>Info: activate link [%1.%2.%3] successful !
</source>
        <translation>提示：激活链路[%1.%2.%3]成功！
</translation>
    </message>
    <message>
        <source>Error: activate link [%1.%2.%3] failure [%4]!
</source>
        <translation>错误：激活链路[%1.%2.%3]失败 [%4]！
</translation>
    </message>
    <message>
        <source>Error: deactivate link [%1.%2.%3] failure for device may be activated !</source>
        <translation>错误：去激活链路[%1.%2.%3]失败，设备可能已激活！</translation>
    </message>
    <message>
        <source>Info: deactivate link [%1.%2.%3] successful !
</source>
        <translation>提示：去激活链路[%1.%2.%3]成功！
</translation>
    </message>
    <message>
        <source>Error: deactivate link [%1.%2.%3] failure [%4]!
</source>
        <translation>错误：去激活链路[%1.%2.%3]失败 [%4]！
</translation>
    </message>
    <message>
        <source>Error: delete link [%1.%2.%3] failure for device may be activated !</source>
        <translation>错误：删除链路[%1.%2.%3]失败，设备可能已激活！</translation>
    </message>
    <message>
        <source>Info: delete link [%1.%2.%3] successful !
</source>
        <translation>提示：删除链路[%1.%2.%3]成功！
</translation>
    </message>
    <message>
        <source>Error: delete link [%1.%2.%3] failure [%4]!
</source>
        <translation>错误：删除链路[%1.%2.%3]失败 [%4]！
</translation>
    </message>
    <message>
        <source>Error: activate route set [%1.%2] failure for device may be activated now!</source>
        <translation>错误：激活路由集[%1.%2]失败，设备现已激活！</translation>
    </message>
    <message>
        <source>Info: activate route set [%1.%2] successful !
</source>
        <translation>提示：激活路由集[%1.%2]成功！
</translation>
    </message>
    <message>
        <source>Error: activate route set [%1.%2] failure [%3]!
</source>
        <translation>错误：激活路由集[%1.%2]失败 [%3]！
</translation>
    </message>
    <message>
        <source>Error: deactivate route set [%1.%2] failure for device may be deactivated now!</source>
        <translation>错误：去激活路由集[%1.%2]失败，设备现已去激活！</translation>
    </message>
    <message>
        <source>Info: deactivate route set [%1.%2] successful !
</source>
        <translation>提示：去激活路由集[%1.%2]成功！
</translation>
    </message>
    <message>
        <source>Error: deactivate route set [%1.%2] failure [%3]!
</source>
        <translation>错误：去激活路由集[%1.%2]失败 [%3]！
</translation>
    </message>
    <message>
        <source>Error: delete route set [%1.%2] failure for device may be activated !</source>
        <translation>错误：删除路由集[%1.%2]失败，设备可能已激活！</translation>
    </message>
    <message>
        <source>Info: delete route set [%1.%2] successful !
</source>
        <translation>提示：删除路由集[%1.%2]成功！
</translation>
    </message>
    <message>
        <source>Error: delete route set [%1.%2] failure [%3]!
</source>
        <translation>错误：删除路由集[%1.%2]失败 [%3]！
</translation>
    </message>
    <message>
        <source>Error: activate route [%1.%2.%3] failure for device may be activated now !</source>
        <translation>错误：激活信令路由[%1.%2.%3]失败，设备现已激活！</translation>
    </message>
    <message>
        <source>Info: activate route [%1.%2.%3] successful !
</source>
        <translation>提示：激活信令路由[%1.%2.%3]成功！
</translation>
    </message>
    <message>
        <source>Error: activate route [%1.%2.%3] failure [%4]!
</source>
        <translation>错误：激活信令路由[%1.%2.%3]失败 [%4]！
</translation>
    </message>
    <message>
        <source>Error: deactivate route [%1.%2.%3] failure for device may be deactivated now !</source>
        <translation>错误：去激活信令路由[%1.%2.%3]失败，设备现已去激活！</translation>
    </message>
    <message>
        <source>Info: deactivate route [%1.%2.%3] successful !
</source>
        <translation>提示：去激活信令路由[%1.%2.%3]成功！
</translation>
    </message>
    <message>
        <source>Error: deactivate route [%1.%2.%3] failure [%4]!
</source>
        <translation>错误：去激活信令路由[%1.%2.%3]失败 [%4]！
</translation>
    </message>
    <message>
        <source>Error: delete route [%1.%2.%3] failure for device may be activated !</source>
        <translation>错误：删除信令路由[%1.%2.%3]失败，设备可能已激活！</translation>
    </message>
    <message>
        <source>Info: delete route [%1.%2.%3] successful !
</source>
        <translation>提示：删除信令路由[%1.%2.%3]成功！
</translation>
    </message>
    <message>
        <source>Error: delete route [%1.%2.%3] failure [%4]!
</source>
        <translation>错误：删除信令路由[%1.%2.%3]失败 [%4]！
</translation>
    </message>
    <message>
        <source>Error: activate cic group [%1.%2] failure for device may be deactivated !</source>
        <translation>错误：激活CIC群[%1.%2]失败，设备可能已去激活！</translation>
    </message>
    <message>
        <source>Info: activate cic group [%1.%2] successful !
</source>
        <translation>提示：激活CIC群[%1.%2]成功！
</translation>
    </message>
    <message>
        <source>Error: activate cic group [%1.%2] failure [%3]!
</source>
        <translation>错误：激活CIC群[%1.%2]失败 [%3]！
</translation>
    </message>
    <message>
        <source>Error: deactivate cic group [%1.%2] failure for device may be deactivated !</source>
        <translation>错误：去激活CIC群[%1.%2]失败，设备可能已去激活！</translation>
    </message>
    <message>
        <source>Info: deactivate cic group [%1.%2] successful !
</source>
        <translation>提示：去激活CIC群[%1.%2]成功！
</translation>
    </message>
    <message>
        <source>Error: deactivate cic group [%1.%2] failure [%3]!
</source>
        <translation>错误：去激活CIC群[%1.%2]失败 [%3]！
</translation>
    </message>
    <message>
        <source>Error: delete cic group [%1.%2] failure for device may be activated !</source>
        <translation>错误：删除CIC群[%1.%2]失败，设备可能已激活！</translation>
    </message>
    <message>
        <source>Info: delete cic group [%1.%2] successful !
</source>
        <translation>提示：删除CIC群[%1.%2]成功！
</translation>
    </message>
    <message>
        <source>Error: delete cic group [%1.%2] failure [%3]!
</source>
        <translation>错误：删除CIC群[%1.%2]失败 [%3]！
</translation>
    </message>
    <message>
        <source>Warning: Confirm to do this ?</source>
        <translation>警告：确认执行此操作？</translation>
    </message>
    <message>
        <source>Info: block cic group successful !
</source>
        <translation>提示：闭塞CIC群成功！
</translation>
    </message>
    <message>
        <source>Error: block cic group failure [%1]!
</source>
        <translation>错误：闭塞CIC群失败 [%1]！
</translation>
    </message>
    <message>
        <source>Info: block cic group [%1.%2] successful !
</source>
        <translation>提示：闭塞CIC群[%1.%2]成功！
</translation>
    </message>
    <message>
        <source>Error: block cic group[%1.%2] failure [%3]!
</source>
        <translation>错误：闭塞CIC群[%1.%2]失败 [%3]！
</translation>
    </message>
    <message>
        <source>Info: unblock cic group successful !
</source>
        <translation>提示：解除闭塞CIC群成功！
</translation>
    </message>
    <message>
        <source>Error: unblock cic group failure [%1]!
</source>
        <translation>错误：解除闭塞CIC群失败 [%1]！
</translation>
    </message>
    <message>
        <source>Info: unblock cic group [%1.%2] successful !
</source>
        <translation>提示：解除闭塞CIC群[%1.%2]成功！
</translation>
    </message>
    <message>
        <source>Error: unblock cic group[%1.%2] failure [%3]!
</source>
        <translation>错误：解除闭塞CIC群[%1.%2]失败 [%3]！
</translation>
    </message>
    <message>
        <source>Info: reset cic group successful !
</source>
        <translation>提示：复原CIC群成功！
</translation>
    </message>
    <message>
        <source>Error: reset cic group failure [%1]!
</source>
        <translation>错误：复原CIC群失败 [%1]！
</translation>
    </message>
    <message>
        <source>Info: reset cic group [%1.%2] successful !
</source>
        <translation>提示：复原CIC群[%1.%2]成功！
</translation>
    </message>
    <message>
        <source>Error: reset cic group[%1.%2] failure [%3]!
</source>
        <translation>错误：复原CIC群[%1.%2]失败 [%3]！
</translation>
    </message>
</context>
<context>
    <name>RuvSS7CicGroupClliForm</name>
    <message>
        <source>Trunk Number</source>
        <translation>中继群号</translation>
    </message>
    <message>
        <source>Local CLLI</source>
        <translation>本端CLLI</translation>
    </message>
    <message>
        <source>Remote CLLI</source>
        <translation>对端CLLI</translation>
    </message>
    <message>
        <source>Error: set cic group[%1.%2] common language location identifier failure [%3]!</source>
        <translation>错误: 设置CIC组[%1.%2]通用语言位置标识失败 [%3]!</translation>
    </message>
    <message>
        <source>Info: set cic group[%1.%2] common language location identifier success !</source>
        <translation>信息: 设置CIC组[%1.%2]通用语言位置标识成功 !</translation>
    </message>
</context>
<context>
    <name>RuvSS7CicGroupForm</name>
    <message>
        <source>ISUP user</source>
        <translation>ISUP用户</translation>
    </message>
    <message>
        <source>TUP user</source>
        <translation>TUP用户</translation>
    </message>
    <message>
        <source>Incoming</source>
        <translation>入局</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <translation>出局</translation>
    </message>
    <message>
        <source>Bothway circuit</source>
        <translation>双向电路</translation>
    </message>
    <message>
        <source>CIC Controlled</source>
        <translation>CIC受控</translation>
    </message>
    <message>
        <source>CIC Controlling</source>
        <translation>CIC主控</translation>
    </message>
    <message>
        <source>CIC Control Req Unavailble</source>
        <translation>CIC导通检验请求不可用</translation>
    </message>
    <message>
        <source>CIC Control Req Availble</source>
        <translation>CIC导通检验请求可用</translation>
    </message>
    <message>
        <source>CIC Group ID</source>
        <translation>CIC组号</translation>
    </message>
    <message>
        <source>Stack ID</source>
        <translation>栈号</translation>
    </message>
    <message>
        <source>DPC</source>
        <translation>目的信令点</translation>
    </message>
    <message>
        <source>Base CIC</source>
        <translation>起始CIC</translation>
    </message>
    <message>
        <source>User Part Type</source>
        <translation>用户部分类型</translation>
    </message>
    <message>
        <source>Circuit Control Type</source>
        <translation>电路控制类型</translation>
    </message>
    <message>
        <source>Continuity check</source>
        <translation>导通检验</translation>
    </message>
    <message>
        <source>RUV Node#</source>
        <translation>RUV节点号</translation>
    </message>
    <message>
        <source>Board#</source>
        <translation>板号</translation>
    </message>
    <message>
        <source>Span#</source>
        <translation>中继号</translation>
    </message>
    <message>
        <source>Start Timeslot:</source>
        <translation>起始时隙:</translation>
    </message>
    <message>
        <source>Timeslot Number:</source>
        <translation>时隙数:</translation>
    </message>
    <message>
        <source>Span</source>
        <translation>中继</translation>
    </message>
    <message>
        <source>Error: set CIC group[%1.%2] failure [%3]!</source>
        <translation>错误: 设置CIC组[%1.%2]失败 [%3]!</translation>
    </message>
</context>
<context>
    <name>RuvSS7LinkForm</name>
    <message>
        <source>Error Correction Normal</source>
        <translation>基本差错校正</translation>
    </message>
    <message>
        <source>Error Correction CRC</source>
        <translation>预防循环重发差错校正</translation>
    </message>
    <message>
        <source>Stack ID</source>
        <translation>协议栈号</translation>
    </message>
    <message>
        <source>Link Set ID</source>
        <translation>链路集号</translation>
    </message>
    <message>
        <source>Link ID</source>
        <translation>链路号</translation>
    </message>
    <message>
        <source>Link Type</source>
        <translation>链路类型</translation>
    </message>
    <message>
        <source>RUV Node#</source>
        <translation>RUV节点号</translation>
    </message>
    <message>
        <source>SS7 board#</source>
        <translation>SS7板号</translation>
    </message>
    <message>
        <source>SS7 Link ID</source>
        <translation>SS7链路号</translation>
    </message>
    <message>
        <source>Board#</source>
        <translation>板号</translation>
    </message>
    <message>
        <source>Span#</source>
        <translation>中继号</translation>
    </message>
    <message>
        <source>CH</source>
        <translation>时隙</translation>
    </message>
    <message>
        <source>LSSU Length</source>
        <translation>LSSU长度</translation>
    </message>
    <message>
        <source>SLC</source>
        <translation>信令链路编码</translation>
    </message>
    <message>
        <source>Link Prioroty</source>
        <translation>链路优先级</translation>
    </message>
    <message>
        <source>Error Type</source>
        <translation>差错校正方式</translation>
    </message>
    <message>
        <source>Error Rate Threshold setting</source>
        <translation>误码率门限设置</translation>
    </message>
    <message>
        <source>Emerg AERM Threshold</source>
        <translation>紧急AERM门限</translation>
    </message>
    <message>
        <source>Normal AERM Threshold</source>
        <translation>正常AERM门限</translation>
    </message>
    <message>
        <source>SUERM Threshold</source>
        <translation>SUERM门限</translation>
    </message>
    <message>
        <source>Max Retransmit times</source>
        <translation>最大重发设置</translation>
    </message>
    <message>
        <source>Max MSU</source>
        <translation>最大MSU数</translation>
    </message>
    <message>
        <source>Max MSU octets</source>
        <translation>最大MSU八位组数</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>主机</translation>
    </message>
    <message>
        <source>SS7</source>
        <translation>SS7</translation>
    </message>
    <message>
        <source>Error: Invalid Parameter!</source>
        <translation>错误：参数无效！</translation>
    </message>
    <message>
        <source>Error: add link[%1.%2.%3] failure [Reason: The SS7Link has already been used]!</source>
        <translation>错误：增加链路[%1.%2.%3]失败 [原因：该SS7链路已被使用]！</translation>
    </message>
</context>
<context>
    <name>RuvSS7StackForm</name>
    <message>
        <source>SS7_MTP2_VARI_NO</source>
        <translation>SS7_MTP2_VARI_NO</translation>
    </message>
    <message>
        <source>SS7_MTP2_VARI_ITU88</source>
        <translation>SS7_MTP2_VARI_ITU88</translation>
    </message>
    <message>
        <source>SS7_MTP2_VARI_ANSI88</source>
        <translation>SS7_MTP2_VARI_ANSI88</translation>
    </message>
    <message>
        <source>SS7_MTP2_VARI_ANSI92</source>
        <translation>SS7_MTP2_VARI_ANSI92</translation>
    </message>
    <message>
        <source>SS7_MTP2_VARI_ITU92</source>
        <translation>SS7_MTP2_VARI_ITU92</translation>
    </message>
    <message>
        <source>SS7_MTP2_VARI_TTC</source>
        <translation>SS7_MTP2_VARI_TTC</translation>
    </message>
    <message>
        <source>SS7_MTP2_VARI_NTT</source>
        <translation>SS7_MTP2_VARI_NTT</translation>
    </message>
    <message>
        <source>SS7_MTP3_VARI_NO</source>
        <translation>SS7_MTP3_VARI_NO</translation>
    </message>
    <message>
        <source>SS7_MTP3_VARI_ANS</source>
        <translation>SS7_MTP3_VARI_ANS</translation>
    </message>
    <message>
        <source>SS7_MTP3_VARI_ITU</source>
        <translation>SS7_MTP3_VARI_ITU</translation>
    </message>
    <message>
        <source>SS7_MTP3_VARI_CHINA</source>
        <translation>SS7_MTP3_VARI_CHINA</translation>
    </message>
    <message>
        <source>SS7_MTP3_VARI_BICI</source>
        <translation>SS7_MTP3_VARI_BICI</translation>
    </message>
    <message>
        <source>SS7_MTP3_VARI_ANS96</source>
        <translation>SS7_MTP3_VARI_ANS96</translation>
    </message>
    <message>
        <source>SS7_MTP3_VARI_TTC</source>
        <translation>SS7_MTP3_VARI_TTC</translation>
    </message>
    <message>
        <source>SS7_MTP3_VARI_NTT</source>
        <translation>SS7_MTP3_VARI_NTT</translation>
    </message>
    <message>
        <source>SS7_MTP3P_VARI_NO</source>
        <translation>SS7_MTP3P_VARI_NO</translation>
    </message>
    <message>
        <source>SS7_MTP3P_VARI_ITU</source>
        <translation>SS7_MTP3P_VARI_ITU</translation>
    </message>
    <message>
        <source>SS7_MTP3P_VARI_ANS88</source>
        <translation>SS7_MTP3P_VARI_ANS88</translation>
    </message>
    <message>
        <source>SS7_MTP3P_VARI_SCCP</source>
        <translation>SS7_MTP3P_VARI_SCCP</translation>
    </message>
    <message>
        <source>SS7_MTP3P_VARI_TUP</source>
        <translation>SS7_MTP3P_VARI_TUP</translation>
    </message>
    <message>
        <source>SS7_MTP3P_VARI_ISUP</source>
        <translation>SS7_MTP3P_VARI_ISUP</translation>
    </message>
    <message>
        <source>SS7_MTP3P_VARI_DUP</source>
        <translation>SS7_MTP3P_VARI_DUP</translation>
    </message>
    <message>
        <source>SS7_MTP3P_VARI_DUPF</source>
        <translation>SS7_MTP3P_VARI_DUPF</translation>
    </message>
    <message>
        <source>SS7_MTP3P_VARI_MTUP</source>
        <translation>SS7_MTP3P_VARI_MTUP</translation>
    </message>
    <message>
        <source>SS7_MTP3P_VARI_B_ISUP</source>
        <translation>SS7_MTP3P_VARI_B_ISUP</translation>
    </message>
    <message>
        <source>SS7_MTP3P_VARI_S_ISUP</source>
        <translation>SS7_MTP3P_VARI_S_ISUP</translation>
    </message>
    <message>
        <source>SS7_MTP3P_VARI_AAL2</source>
        <translation>SS7_MTP3P_VARI_AAL2</translation>
    </message>
    <message>
        <source>SS7_MTP3P_VARI_BICC</source>
        <translation>SS7_MTP3P_VARI_BICC</translation>
    </message>
    <message>
        <source>SS7_MTP3P_VARI_GCP</source>
        <translation>SS7_MTP3P_VARI_GCP</translation>
    </message>
    <message>
        <source>SS7_MTP3P_VARI_TTC</source>
        <translation>SS7_MTP3P_VARI_TTC</translation>
    </message>
    <message>
        <source>SS7_ISUP_VARI_NO</source>
        <translation>SS7_ISUP_VARI_NO</translation>
    </message>
    <message>
        <source>SS7_ISUP_VARI_ITU</source>
        <translation>SS7_ISUP_VARI_ITU</translation>
    </message>
    <message>
        <source>SS7_ISUP_VARI_ANS88</source>
        <translation>SS7_ISUP_VARI_ANS88</translation>
    </message>
    <message>
        <source>SS7_ISUP_VARI_ANS92</source>
        <translation>SS7_ISUP_VARI_ANS92</translation>
    </message>
    <message>
        <source>SS7_ISUP_VARI_SINGTEL</source>
        <translation>SS7_ISUP_VARI_SINGTEL</translation>
    </message>
    <message>
        <source>SS7_ISUP_VARI_Q767</source>
        <translation>SS7_ISUP_VARI_Q767</translation>
    </message>
    <message>
        <source>SS7_ISUP_VARI_ETSI</source>
        <translation>SS7_ISUP_VARI_ETSI</translation>
    </message>
    <message>
        <source>SS7_ISUP_VARI_FTZ</source>
        <translation>SS7_ISUP_VARI_FTZ</translation>
    </message>
    <message>
        <source>SS7_ISUP_VARI_RUSSIA</source>
        <translation>SS7_ISUP_VARI_RUSSIA</translation>
    </message>
    <message>
        <source>SS7_ISUP_VARI_BELL</source>
        <translation>SS7_ISUP_VARI_BELL</translation>
    </message>
    <message>
        <source>SS7_ISUP_VARI_NTT</source>
        <translation>SS7_ISUP_VARI_NTT</translation>
    </message>
    <message>
        <source>SS7_ISUP_VARI_ANS95</source>
        <translation>SS7_ISUP_VARI_ANS95</translation>
    </message>
    <message>
        <source>SS7_ISUP_VARI_ITU97</source>
        <translation>SS7_ISUP_VARI_ITU97</translation>
    </message>
    <message>
        <source>SS7_ISUP_VARI_ETSIV3</source>
        <translation>SS7_ISUP_VARI_ETSIV3</translation>
    </message>
    <message>
        <source>SS7_ISUP_VARI_TTC</source>
        <translation>SS7_ISUP_VARI_TTC</translation>
    </message>
    <message>
        <source>SS7_ISUP_CC_VARI_NO</source>
        <translation>SS7_ISUP_CC_VARI_NO</translation>
    </message>
    <message>
        <source>SS7_ISUP_CC_VARI_ITU</source>
        <translation>SS7_ISUP_CC_VARI_ITU</translation>
    </message>
    <message>
        <source>SS7_ISUP_CC_VARI_ANS88</source>
        <translation>SS7_ISUP_CC_VARI_ANS88</translation>
    </message>
    <message>
        <source>SS7_ISUP_CC_VARI_ANS92</source>
        <translation>SS7_ISUP_CC_VARI_ANS92</translation>
    </message>
    <message>
        <source>SS7_ISUP_CC_VARI_SINGTEL</source>
        <translation>SS7_ISUP_CC_VARI_SINGTEL</translation>
    </message>
    <message>
        <source>SS7_ISUP_CC_VARI_Q767</source>
        <translation>SS7_ISUP_CC_VARI_Q767</translation>
    </message>
    <message>
        <source>SS7_ISUP_CC_VARI_ETSI</source>
        <translation>SS7_ISUP_CC_VARI_ETSI</translation>
    </message>
    <message>
        <source>SS7_ISUP_CC_VARI_FTZ</source>
        <translation>SS7_ISUP_CC_VARI_FTZ</translation>
    </message>
    <message>
        <source>SS7_ISUP_CC_VARI_RUSSIA</source>
        <translation>SS7_ISUP_CC_VARI_RUSSIA</translation>
    </message>
    <message>
        <source>SS7_ISUP_CC_VARI_BELL</source>
        <translation>SS7_ISUP_CC_VARI_BELL</translation>
    </message>
    <message>
        <source>SS7_ISUP_CC_VARI_NTT</source>
        <translation>SS7_ISUP_CC_VARI_NTT</translation>
    </message>
    <message>
        <source>SS7_ISUP_CC_VARI_ANS95</source>
        <translation>SS7_ISUP_CC_VARI_ANS95</translation>
    </message>
    <message>
        <source>SS7_ISUP_CC_VARI_ITU97</source>
        <translation>SS7_ISUP_CC_VARI_ITU97</translation>
    </message>
    <message>
        <source>SS7_ISUP_CC_VARI_ETSIV3</source>
        <translation>SS7_ISUP_CC_VARI_ETSIV3</translation>
    </message>
    <message>
        <source>SS7_ISUP_CC_VARI_TTC</source>
        <translation>SS7_ISUP_CC_VARI_TTC</translation>
    </message>
    <message>
        <source>SS7_STACK_MOD_MTP2</source>
        <translation>SS7_STACK_MOD_MTP2</translation>
    </message>
    <message>
        <source>SS7_STACK_MOD_MTP3</source>
        <translation>SS7_STACK_MOD_MTP3</translation>
    </message>
    <message>
        <source>SS7_STACK_MOD_PROXY</source>
        <translation>SS7_STACK_MOD_PROXY</translation>
    </message>
    <message>
        <source>SS7_STACK_MOD_ISUP</source>
        <translation>SS7_STACK_MOD_ISUP</translation>
    </message>
    <message>
        <source>SS7_STACK_MOD_ISUP_CC</source>
        <translation>SS7_STACK_MOD_ISUP_CC</translation>
    </message>
    <message>
        <source>14 bit</source>
        <translation>14位</translation>
    </message>
    <message>
        <source>16 bit</source>
        <translation>16位</translation>
    </message>
    <message>
        <source>24 bit</source>
        <translation>24位</translation>
    </message>
    <message>
        <source>International</source>
        <translation>国际</translation>
    </message>
    <message>
        <source>Spare</source>
        <translation>备用</translation>
    </message>
    <message>
        <source>National</source>
        <translation>国内</translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation>保留</translation>
    </message>
</context>
<context>
    <name>RuvSS7WatchallChannelStatinfoDlg</name>
    <message>
        <source>All Link Statistics Info</source>
        <translation>全部链路统计信息</translation>
    </message>
    <message>
        <source> RUV Node No </source>
        <translation> RUV节点号 </translation>
    </message>
    <message>
        <source> Board No </source>
        <translation> 板号 </translation>
    </message>
</context>
<context>
    <name>RuvSetNet1ConfigDlg</name>
    <message>
        <source>Set Net1 Connect IP...</source>
        <translation>设置Net1连接IP...</translation>
    </message>
    <message>
        <source>RUV Node#:</source>
        <translation>RUV节点号:</translation>
    </message>
    <message>
        <source>Board#:</source>
        <translation>单板号:</translation>
    </message>
    <message>
        <source>Board Type:</source>
        <translation>单板类型:</translation>
    </message>
    <message>
        <source>IP:</source>
        <translation>IP:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>端口:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Mother Board</source>
        <translation>母板</translation>
    </message>
    <message>
        <source>DSP Board</source>
        <translation>DSP板</translation>
    </message>
    <message>
        <source>XOIP Board</source>
        <translation>XOIP板</translation>
    </message>
    <message>
        <source>PRI Board</source>
        <translation>PRI板</translation>
    </message>
    <message>
        <source>SS7 Board</source>
        <translation>SS7板</translation>
    </message>
    <message>
        <source>SIP Board</source>
        <translation>SIP板</translation>
    </message>
    <message>
        <source>Error:Invalid IP address!</source>
        <translation>错误：无效的IP地址！</translation>
    </message>
    <message>
        <source>Error:failed to set Net1 connect ip.[%1]</source>
        <translation>错误：设置Net1连接IP失败。[%1]</translation>
    </message>
</context>
<context>
    <name>RuvSignalBoardTreeWidget</name>
    <message>
        <source>&amp;PRI Board</source>
        <translation>PRI板(&amp;P)</translation>
    </message>
    <message>
        <source>SS&amp;7 Board</source>
        <translation>SS7板(&amp;7)</translation>
    </message>
    <message>
        <source>&amp;SIP Board</source>
        <translation>SIP板(&amp;S)</translation>
    </message>
    <message>
        <source>Error: failed to reset the board</source>
        <translation>错误: 复位单板失败</translation>
    </message>
</context>
<context>
    <name>RuvSignalBrdCfgDlg</name>
    <message>
        <source>Uninstall</source>
        <translation>未安装</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>工作</translation>
    </message>
    <message>
        <source>Link failure</source>
        <translation>链路故障</translation>
    </message>
    <message>
        <source>User request stop</source>
        <translation>用户请求停止</translation>
    </message>
    <message>
        <source>Stoped</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Boot failure[TFFS ERROR]</source>
        <translation>启动失败[TFFS错误]</translation>
    </message>
    <message>
        <source>Boot failure[LOAD APP ERROR]</source>
        <translation>启动失败[加载应用错误]</translation>
    </message>
    <message>
        <source>Statistical Info</source>
        <translation>统计信息</translation>
    </message>
    <message>
        <source>Ping</source>
        <translation>Ping</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Gneneral</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>IP route info</source>
        <translation>IP路由信息</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>网关</translation>
    </message>
    <message>
        <source>SIP stack</source>
        <translation>SIP协议栈</translation>
    </message>
    <message>
        <source>SIP Trunk Statistical Info</source>
        <translation>SIP中继统计信息</translation>
    </message>
    <message>
        <source>D-Channel config</source>
        <translation>D通道配置</translation>
    </message>
    <message>
        <source>Stack</source>
        <translation>协议栈</translation>
    </message>
    <message>
        <source>About Alarm...</source>
        <translation>告警相关...</translation>
    </message>
    <message>
        <source>[E1/T1/J1]Configure</source>
        <translation>[E1/T1/J1]配置</translation>
    </message>
    <message>
        <source>Status&gt;</source>
        <translation>状态&gt;</translation>
    </message>
    <message>
        <source>Signal board property(PRI/SS7/SIP)</source>
        <translation>信令板属性(PRI/SS7/SIP)</translation>
    </message>
    <message>
        <source>[%1]PRI Board</source>
        <translation>[%1]PRI板</translation>
    </message>
    <message>
        <source>[%1]SIP Board</source>
        <translation>[%1]SIP板</translation>
    </message>
    <message>
        <source>[%1]SS7 Board</source>
        <translation>[%1]SS7板</translation>
    </message>
    <message>
        <source>[%1]Uninstall</source>
        <translation>[%1]未安装</translation>
    </message>
    <message>
        <source>PRI Board</source>
        <translation>PRI板</translation>
    </message>
    <message>
        <source>SS7 Board</source>
        <translation>SS7板</translation>
    </message>
    <message>
        <source>SIP Board</source>
        <translation>SIP板</translation>
    </message>
    <message>
        <source>Unknown Board</source>
        <translation>未知板</translation>
    </message>
</context>
<context>
    <name>RuvSignalBrdPriDChannelCfgTabPage</name>
    <message>
        <source>Warning: confirm to do this ?</source>
        <translation>警告：确认执行此操作？</translation>
    </message>
    <message>
        <source>Error: Modify D-Channel failure,for have no choice channel!</source>
        <translation>错误：修改D通道失败，未选择任何通道！</translation>
    </message>
    <message>
        <source>Error: [Board#%d] Modify D-Channel failure, for D-Channel is active now !</source>
        <translation>错误：[板卡#%d] 修改D通道失败，D通道当前处于激活状态！</translation>
    </message>
    <message>
        <source>Error: [Board#%d] Modify D-Channel is failure [%1]!</source>
        <translation>错误：[板卡#%d] 修改D通道失败 [%1]！</translation>
    </message>
    <message>
        <source>Info: [Board#%d] Modify D-Channel Success !</source>
        <translation>信息：[板卡#%d] 修改D通道成功！</translation>
    </message>
    <message>
        <source>——&gt;</source>
        <translation>——&gt;</translation>
    </message>
    <message>
        <source>Span List</source>
        <translation>中继列表</translation>
    </message>
    <message>
        <source>Show All Span</source>
        <translation>显示所有中继</translation>
    </message>
    <message>
        <source>D-Channel List</source>
        <translation>D通道列表</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>图例说明</translation>
    </message>
    <message>
        <source>D-Channel Status:</source>
        <translation>D通道状态：</translation>
    </message>
    <message>
        <source>Dactive</source>
        <translation>未激活</translation>
    </message>
    <message>
        <source>Activation Failed</source>
        <translation>激活失败</translation>
    </message>
    <message>
        <source>Active but link failed</source>
        <translation>已激活，链路故障</translation>
    </message>
    <message>
        <source>Active and link success</source>
        <translation>已激活，链路正常</translation>
    </message>
    <message>
        <source>Time Slot</source>
        <translation>时隙</translation>
    </message>
    <message>
        <source>Layer to access</source>
        <translation>接入层</translation>
    </message>
    <message>
        <source>Network flag</source>
        <translation>网络标志</translation>
    </message>
    <message>
        <source>Switch type</source>
        <translation>交换机类型</translation>
    </message>
    <message>
        <source>Save Setting</source>
        <translation>保存设置</translation>
    </message>
</context>
<context>
    <name>RuvSignalBrdPriSpanTree</name>
    <message>
        <source>[%1]Virtual Trunk Board</source>
        <translation>[%1]虚拟中继板</translation>
    </message>
    <message>
        <source>[%1]Virtual Trunk span</source>
        <translation>[%1]虚拟中继span</translation>
    </message>
    <message>
        <source>[%1] Trunk interface board</source>
        <translation>[%1] 中继接口板</translation>
    </message>
    <message>
        <source>[%1] Uninstall</source>
        <translation>[%1] 未安装</translation>
    </message>
</context>
<context>
    <name>RuvSipFormFields</name>
    <message>
        <source>0.0.0.0</source>
        <translation>0.0.0.0</translation>
    </message>
</context>
<context>
    <name>RuvSipTrunkSetConfigDlg</name>
    <message>
        <source>IP address</source>
        <translation>IP地址</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>子网掩码</translation>
    </message>
    <message>
        <source>Total chans</source>
        <translation>总通道数</translation>
    </message>
    <message>
        <source>Error:Get sip[%1.%2] trunk config failed!</source>
        <translation>错误：获取SIP[%1.%2]中继配置失败！</translation>
    </message>
    <message>
        <source>Set Sip[%1.%2] Turnk Config</source>
        <translation>设置SIP[%1.%2]中继配置</translation>
    </message>
    <message>
        <source>Error:Set sip[%1.%2] trunk config failed!
</source>
        <translation>错误：设置SIP[%1.%2]中继配置失败！
</translation>
    </message>
    <message>
        <source>Error:Set sip[%1.%2] trunk config failed!</source>
        <translation>错误：设置SIP[%1.%2]中继配置失败！</translation>
    </message>
    <message>
        <source>Info:Set sip[%1.%2] trunk config success!</source>
        <translation>信息：设置SIP[%1.%2]中继配置成功！</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>RuvSipTrunkStatinfoTabpage</name>
    <message>
        <source>IP Address</source>
        <translation>IP地址</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>总数</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>可用</translation>
    </message>
    <message>
        <source>Occupied</source>
        <translation>占用</translation>
    </message>
    <message>
        <source>OccupiedRate</source>
        <translation>占用率</translation>
    </message>
    <message>
        <source>StartRate</source>
        <translation>起呼率</translation>
    </message>
    <message>
        <source>Statistical Info</source>
        <translation>统计信息</translation>
    </message>
    <message>
        <source>Set Sip Trunk Config</source>
        <translation>设置SIP中继配置</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>复位</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Manually Refresh</source>
        <translation>手动刷新</translation>
    </message>
    <message>
        <source>Refresh Interval</source>
        <translation>刷新间隔</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>秒</translation>
    </message>
</context>
<context>
    <name>RuvSpanAlarmLampPanel</name>
    <message>
        <source>Bit</source>
        <translation>位</translation>
    </message>
    <message>
        <source>&gt;&gt;&gt;</source>
        <translation>&gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>Alarm Information</source>
        <translation>告警信息</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
</context>
<context>
    <name>RuvSpanBrdChannelSelfLinkRingTabPage</name>
    <message>
        <source>Error: failed to set</source>
        <translation>错误：设置失败</translation>
    </message>
    <message>
        <source>span channel loopback [%1]!</source>
        <translation>中继时隙环回 [%1]!</translation>
    </message>
    <message>
        <source>Info: successful setting</source>
        <translation>信息：设置成功</translation>
    </message>
    <message>
        <source>span channel loopback !</source>
        <translation>中继时隙环回 !</translation>
    </message>
    <message>
        <source>Warning: not all span board channel loopback setting successful !</source>
        <translation>警告：中继板时隙环回未全部设置成功 !</translation>
    </message>
    <message>
        <source>Info: successful setting span board channel loopback !</source>
        <translation>信息：中继板时隙环回设置成功 !</translation>
    </message>
    <message>
        <source>CH</source>
        <translation>时隙</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation>全不选</translation>
    </message>
    <message>
        <source>Save setting</source>
        <translation>保存设置</translation>
    </message>
</context>
<context>
    <name>RuvSpanBrdConfigureTabPage</name>
    <message>
        <source>==Select==</source>
        <translation>==请选择==</translation>
    </message>
    <message>
        <source>E1</source>
        <translation>E1</translation>
    </message>
    <message>
        <source>T1</source>
        <translation>T1</translation>
    </message>
    <message>
        <source>J1</source>
        <translation>J1</translation>
    </message>
    <message>
        <source>AMI</source>
        <translation>AMI</translation>
    </message>
    <message>
        <source>B8ZS</source>
        <translation>B8ZS</translation>
    </message>
    <message>
        <source>HDB3</source>
        <translation>HDB3</translation>
    </message>
    <message>
        <source>Clear Channel</source>
        <translation>透明通道</translation>
    </message>
    <message>
        <source>CAS</source>
        <translation>CAS</translation>
    </message>
    <message>
        <source>Monitor Mode</source>
        <translation>监听模式</translation>
    </message>
    <message>
        <source>D4</source>
        <translation>D4</translation>
    </message>
    <message>
        <source>ESF</source>
        <translation>ESF</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>无</translation>
    </message>
    <message>
        <source>CRC4</source>
        <translation>CRC4</translation>
    </message>
    <message>
        <source>FEBE</source>
        <translation>FEBE</translation>
    </message>
    <message>
        <source>BOTH</source>
        <translation>两者</translation>
    </message>
    <message>
        <source>DSX-1 CSU(000～C133 ft)</source>
        <translation>DSX-1 CSU(000～C133 ft)</translation>
    </message>
    <message>
        <source>DSX-1 CSU(134～C266 ft)</source>
        <translation>DSX-1 CSU(134～C266 ft)</translation>
    </message>
    <message>
        <source>DSX-1 CSU(267～C399 ft)</source>
        <translation>DSX-1 CSU(267～C399 ft)</translation>
    </message>
    <message>
        <source>DSX-1 CSU(400～C533 ft)</source>
        <translation>DSX-1 CSU(400～C533 ft)</translation>
    </message>
    <message>
        <source>DSX-1 CSU(534~C655 ft)</source>
        <translation>DSX-1 CSU(534~C655 ft)</translation>
    </message>
    <message>
        <source>0 db CSU short haul</source>
        <translation>0 db CSU 短距</translation>
    </message>
    <message>
        <source>-7.5 db CSU long haul</source>
        <translation>-7.5 db CSU 长距</translation>
    </message>
    <message>
        <source>-15 db CSU long haul</source>
        <translation>-15 db CSU 长距</translation>
    </message>
    <message>
        <source>-22.5 db CSU long haul</source>
        <translation>-22.5 db CSU 长距</translation>
    </message>
    <message>
        <source>75 Ohm</source>
        <translation>75 欧姆</translation>
    </message>
    <message>
        <source>120 Ohm</source>
        <translation>120 欧姆</translation>
    </message>
    <message>
        <source>u_law --&gt; a_law</source>
        <translation>u律 --&gt; A律</translation>
    </message>
    <message>
        <source>transparence</source>
        <translation>透传</translation>
    </message>
    <message>
        <source>NON</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Error: setting span channel</source>
        <translation>错误：设置中继</translation>
    </message>
    <message>
        <source>configure failure [%1]!</source>
        <translation>配置失败 [%1]!</translation>
    </message>
    <message>
        <source>Error: setting span configure failure [%1]!</source>
        <translation>错误：中继配置设置失败 [%1]!</translation>
    </message>
    <message>
        <source>Error: setting span configure failure because of bad input parameters !</source>
        <translation>错误：输入参数有误，中继配置设置失败 !</translation>
    </message>
    <message>
        <source>Error: setting span configure failure because of device is busy now !</source>
        <translation>错误：设备正忙，中继配置设置失败 !</translation>
    </message>
    <message>
        <source>Info: setting span configure successful !</source>
        <translation>信息：中继配置设置成功 !</translation>
    </message>
    <message>
        <source>Span type</source>
        <translation>中继类型</translation>
    </message>
    <message>
        <source>Coding method</source>
        <translation>线路编码</translation>
    </message>
    <message>
        <source>Singaling mode</source>
        <translation>信令方式</translation>
    </message>
    <message>
        <source>Frame type</source>
        <translation>帧格式</translation>
    </message>
    <message>
        <source>Error checking</source>
        <translation>误码校验</translation>
    </message>
    <message>
        <source>Line length</source>
        <translation>线路长度</translation>
    </message>
    <message>
        <source>Line type</source>
        <translation>线路阻抗</translation>
    </message>
    <message>
        <source>Rate change</source>
        <translation>律转换</translation>
    </message>
    <message>
        <source>Through channel</source>
        <translation>直通时隙</translation>
    </message>
    <message>
        <source>Cas value</source>
        <translation>CAS值</translation>
    </message>
    <message>
        <source>DefaultE1</source>
        <translation>E1默认值</translation>
    </message>
    <message>
        <source>DefaultT1</source>
        <translation>T1默认值</translation>
    </message>
    <message>
        <source>DefaultJ1</source>
        <translation>J1默认值</translation>
    </message>
    <message>
        <source>Save setting</source>
        <translation>保存设置</translation>
    </message>
</context>
<context>
    <name>RuvSpanBrdMixtureVoiceCfgTabPage</name>
    <message>
        <source>No mix</source>
        <translation>不混音</translation>
    </message>
    <message>
        <source>Mix for record</source>
        <translation>录音混音</translation>
    </message>
    <message>
        <source>Mix for play</source>
        <translation>放音混音</translation>
    </message>
    <message>
        <source>Mix for record/play</source>
        <translation>录放音混音</translation>
    </message>
    <message>
        <source>Mix for HilmpRec</source>
        <translation>高阻录音混音</translation>
    </message>
    <message>
        <source>Error: failed seeting span borad mixture voice function [%1]!</source>
        <translation>错误：中继板混音功能设置失败 [%1]!</translation>
    </message>
    <message>
        <source>Info: successful seeting span borad mixture voice function !</source>
        <translation>信息：中继板混音功能设置成功 !</translation>
    </message>
    <message>
        <source>Mix type</source>
        <translation>混音类型</translation>
    </message>
    <message>
        <source>Not Mix Span Slottime:</source>
        <translation>不混音的中继时隙：</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>设置</translation>
    </message>
</context>
<context>
    <name>RuvSpanBrdRelaySelfLinkRingTabPage</name>
    <message>
        <source>Error: failed to setting span loopback</source>
        <translation>错误：中继环回设置失败</translation>
    </message>
    <message>
        <source>Info: successful setting span loop back </source>
        <translation>信息：中继环回设置成功 </translation>
    </message>
    <message>
        <source>Warning: span board not all span loopback setting successful!</source>
        <translation>警告：中继板环回未全部设置成功!</translation>
    </message>
    <message>
        <source>Info: Set span board loop back successful !</source>
        <translation>信息：中继板环回设置成功 !</translation>
    </message>
    <message>
        <source>FLB</source>
        <translation>FLB</translation>
    </message>
    <message>
        <source>PLB</source>
        <translation>PLB</translation>
    </message>
    <message>
        <source>RLB</source>
        <translation>RLB</translation>
    </message>
    <message>
        <source>LLB</source>
        <translation>LLB</translation>
    </message>
    <message>
        <source>Save stting</source>
        <translation>保存设置</translation>
    </message>
</context>
<context>
    <name>RuvSpanBrdWarningMsgTabPage</name>
    <message>
        <source>LOLITC(Lost of line interface transmit clock)</source>
        <translation>LOLITC(线路接口发送时钟丢失)</translation>
    </message>
    <message>
        <source>TOCD(Transmit open-circuit detector)</source>
        <translation>TOCD(发送开路检测)</translation>
    </message>
    <message>
        <source>TCLE(Transmit current limit exceeded)</source>
        <translation>TCLE(发送电流超限)</translation>
    </message>
    <message>
        <source>LRCL(Line interface receive carrier lost)</source>
        <translation>LRCL(线路接口接收载波丢失)</translation>
    </message>
    <message>
        <source>RLOS(Rx lost of sync)</source>
        <translation>RLOS(接收失步)</translation>
    </message>
    <message>
        <source>FRCL(Framer receive carrier lost)</source>
        <translation>FRCL(成帧器接收载波丢失)</translation>
    </message>
    <message>
        <source>RUA1(Receive unframed all ones)</source>
        <translation>RUA1(接收非成帧全1)</translation>
    </message>
    <message>
        <source>RYEL(Receive yellow alarm)</source>
        <translation>RYEL(接收黄告警)</translation>
    </message>
    <message>
        <source>Slip counter(TX)</source>
        <translation>滑码计数(发送)</translation>
    </message>
    <message>
        <source>Slip counter(RX)</source>
        <translation>滑码计数(接收)</translation>
    </message>
    <message>
        <source>D-channel config help</source>
        <translation>描述</translation>
    </message>
</context>
<context>
    <name>RuvSpanGroupManageDlg</name>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>[%1]Node</source>
        <translation>[%1]节点</translation>
    </message>
    <message>
        <source>Watch All Span Occupied Rate...</source>
        <translation>查看所有中继占用率...</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Refresh Interval: </source>
        <translation>刷新间隔: </translation>
    </message>
    <message>
        <source>sec</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>获取</translation>
    </message>
</context>
<context>
    <name>RuvSpanGroupManageTableWidget</name>
    <message>
        <source>NodeNo</source>
        <translation>节点号</translation>
    </message>
    <message>
        <source>BoardNo</source>
        <translation>板号</translation>
    </message>
    <message>
        <source>SpanNo</source>
        <translation>中继号</translation>
    </message>
    <message>
        <source>Avail</source>
        <translation>可用</translation>
    </message>
    <message>
        <source>CallIn</source>
        <translation>呼入</translation>
    </message>
    <message>
        <source>CallOut</source>
        <translation>呼出</translation>
    </message>
    <message>
        <source>&amp;Deleted</source>
        <translation>删除(&amp;D)</translation>
    </message>
    <message>
        <source>Delete &amp;ALL</source>
        <translation>全部删除(&amp;A)</translation>
    </message>
</context>
<context>
    <name>RuvSpanState</name>
    <message>
        <source>Active</source>
        <translation>激活</translation>
    </message>
    <message>
        <source>Active With Error</source>
        <translation>激活但有错误</translation>
    </message>
    <message>
        <source>Deactive</source>
        <translation>去激活</translation>
    </message>
    <message>
        <source>Active With Alarm</source>
        <translation>激活有告警</translation>
    </message>
    <message>
        <source>Deactive With Alarm</source>
        <translation>去激活有告警</translation>
    </message>
    <message>
        <source>Uninstall, Unknow</source>
        <translation>未安装、未知</translation>
    </message>
</context>
<context>
    <name>RuvSpanStatusReader</name>
    <message>
        <source>[%1]E1</source>
        <translation>[%1]E1</translation>
    </message>
    <message>
        <source>[%1]T1</source>
        <translation>[%1]T1</translation>
    </message>
    <message>
        <source>[%1]J1</source>
        <translation>[%1]J1</translation>
    </message>
    <message>
        <source>[%1]Unknown</source>
        <translation>[%1]未知</translation>
    </message>
    <message>
        <source>[%1]Trunk Interface Board</source>
        <translation>[%1]中继接口板</translation>
    </message>
    <message>
        <source>[%1]Uninstall</source>
        <translation>[%1]未安装</translation>
    </message>
    <message>
        <source>[%1]Virtual Trunk Board</source>
        <translation>[%1]虚拟中继板</translation>
    </message>
    <message>
        <source>[%1]Virtual Trunk Span&gt;%2</source>
        <translation>[%1]虚拟中继&gt;%2</translation>
    </message>
</context>
<context>
    <name>RuvSpanSubBoardPropertiesCfgDlg</name>
    <message>
        <source>Active</source>
        <translation>激活</translation>
    </message>
    <message>
        <source>Active with error</source>
        <translation>激活但有错误</translation>
    </message>
    <message>
        <source>Deactive</source>
        <translation>未激活</translation>
    </message>
    <message>
        <source>Active with Alarm</source>
        <translation>激活有告警</translation>
    </message>
    <message>
        <source>Deactive with Alarm</source>
        <translation>未激活有告警</translation>
    </message>
    <message>
        <source>Uninstall、Unknown</source>
        <translation>未安装、未知</translation>
    </message>
    <message>
        <source>Span config</source>
        <translation>中继配置</translation>
    </message>
    <message>
        <source>Span loop back</source>
        <translation>中继环回</translation>
    </message>
    <message>
        <source>Span channel loop back</source>
        <translation>中继时隙环回</translation>
    </message>
    <message>
        <source>Mix</source>
        <translation>混音</translation>
    </message>
    <message>
        <source>About the alarm information...</source>
        <translation>告警信息...</translation>
    </message>
    <message>
        <source>Statistical Info</source>
        <translation>统计信息</translation>
    </message>
    <message>
        <source>RUV Node#:</source>
        <translation>RUV节点号：</translation>
    </message>
    <message>
        <source>[PRI/SS7]Config</source>
        <translation>[PRI/SS7]配置</translation>
    </message>
    <message>
        <source>[DSP/XOIP]Config</source>
        <translation>[DSP/XOIP]配置</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Status&gt;</source>
        <translation>状态&gt;</translation>
    </message>
    <message>
        <source>Trunk Interface Daughter Board Property(E1/T1/J1)</source>
        <translation>中继接口子板属性(E1/T1/J1)</translation>
    </message>
    <message>
        <source>Error:context is null !</source>
        <translation>错误：上下文为空 !</translation>
    </message>
    <message>
        <source>[%1] Trunk interface board</source>
        <translation>[%1] 中继接口板</translation>
    </message>
    <message>
        <source>[%1] Uninstall</source>
        <translation>[%1] 未安装</translation>
    </message>
    <message>
        <source> Unknown</source>
        <translation> 未知</translation>
    </message>
</context>
<context>
    <name>RuvSpanSubBoardTreeWidget</name>
    <message>
        <source>&amp;Active</source>
        <translation>激活(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Deactive</source>
        <translation>去激活(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>复位(&amp;R)</translation>
    </message>
    <message>
        <source>A&amp;lias</source>
        <translation>别名(&amp;L)</translation>
    </message>
    <message>
        <source>Setting Alias</source>
        <translation>设置别名</translation>
    </message>
    <message>
        <source>Alias</source>
        <translation>别名</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Warning: Confirm to do this ?</source>
        <translation>警告：确认执行此操作吗 ?</translation>
    </message>
    <message>
        <source>Error: failed to active span channel</source>
        <translation>错误：中继激活失败</translation>
    </message>
    <message>
        <source>[%1]</source>
        <translation>[%1]</translation>
    </message>
    <message>
        <source>Error: failed to deactive span channel</source>
        <translation>错误：中继去激活失败</translation>
    </message>
    <message>
        <source>Error: failed to reset span channel</source>
        <translation>错误：中继复位失败</translation>
    </message>
    <message>
        <source>Error: failed to set the alias of span channel</source>
        <translation>错误：设置中继别名失败</translation>
    </message>
    <message>
        <source>Info: active successful !</source>
        <translation>信息：激活成功 !</translation>
    </message>
    <message>
        <source>Info: successful deactive !</source>
        <translation>信息：去激活成功 !</translation>
    </message>
    <message>
        <source>Info: reset successful !</source>
        <translation>信息：复位成功 !</translation>
    </message>
</context>
<context>
    <name>RuvSpan_D_Channel_ConfigureInfoLoadDlg</name>
    <message>
        <source>Time slot</source>
        <translation>时隙</translation>
    </message>
    <message>
        <source>Layer to access</source>
        <translation>接入层</translation>
    </message>
    <message>
        <source>Network flag</source>
        <translation>网络标志</translation>
    </message>
    <message>
        <source>Switch type</source>
        <translation>交换机类型</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>RuvStatinfoTabPage</name>
    <message>
        <source>Conference Number </source>
        <translation>会议数 </translation>
    </message>
    <message>
        <source>Playing Number </source>
        <translation>放音数 </translation>
    </message>
    <message>
        <source>Recording Number </source>
        <translation>录音数 </translation>
    </message>
    <message>
        <source>ToneDet Number </source>
        <translation>信号音检测数 </translation>
    </message>
    <message>
        <source>Fsk Number </source>
        <translation>FSK数 </translation>
    </message>
    <message>
        <source>Channel No </source>
        <translation>通道号 </translation>
    </message>
    <message>
        <source>Decode Bytes </source>
        <translation>解码字节数 </translation>
    </message>
    <message>
        <source>Hdlc Number </source>
        <translation>HDLC数 </translation>
    </message>
    <message>
        <source>Frame Error Number </source>
        <translation>帧错误数 </translation>
    </message>
    <message>
        <source>Filtered Number </source>
        <translation>过滤数 </translation>
    </message>
    <message>
        <source>Send To Prd Number </source>
        <translation>发送到PRD数 </translation>
    </message>
    <message>
        <source>Chip Reset Count </source>
        <translation>芯片复位次数 </translation>
    </message>
    <message>
        <source>Alarmed Number </source>
        <translation>告警数 </translation>
    </message>
    <message>
        <source>Setup Out </source>
        <translation>Setup出 </translation>
    </message>
    <message>
        <source>Setup In </source>
        <translation>Setup入 </translation>
    </message>
    <message>
        <source>Alerting out </source>
        <translation>Alerting出 </translation>
    </message>
    <message>
        <source>Alerting In </source>
        <translation>Alerting入 </translation>
    </message>
    <message>
        <source>Connect Out </source>
        <translation>Connect出 </translation>
    </message>
    <message>
        <source>Connect In </source>
        <translation>Connect入 </translation>
    </message>
    <message>
        <source>DropCall </source>
        <translation>掉话数 </translation>
    </message>
    <message>
        <source>D-Channel Id </source>
        <translation>D通道号 </translation>
    </message>
    <message>
        <source>Frame Sent </source>
        <translation>发送帧 </translation>
    </message>
    <message>
        <source>Frame Receive</source>
        <translation>接收帧</translation>
    </message>
    <message>
        <source>Error </source>
        <translation>错误 </translation>
    </message>
    <message>
        <source>IAM Out </source>
        <translation>IAM出 </translation>
    </message>
    <message>
        <source>IAM In </source>
        <translation>IAM入 </translation>
    </message>
    <message>
        <source>ACM Out </source>
        <translation>ACM出 </translation>
    </message>
    <message>
        <source>ACM In </source>
        <translation>ACM入 </translation>
    </message>
    <message>
        <source>ANM Out </source>
        <translation>ANM出 </translation>
    </message>
    <message>
        <source>ANM In </source>
        <translation>ANM入 </translation>
    </message>
    <message>
        <source>Channel Id </source>
        <translation>通道号 </translation>
    </message>
    <message>
        <source>Frame Receive </source>
        <translation>接收帧 </translation>
    </message>
    <message>
        <source>Invite Out </source>
        <translation>Invite出 </translation>
    </message>
    <message>
        <source>Invite In </source>
        <translation>Invite入 </translation>
    </message>
    <message>
        <source>Informational Out </source>
        <translation>临时响应出 </translation>
    </message>
    <message>
        <source>Informational In </source>
        <translation>临时响应入 </translation>
    </message>
    <message>
        <source>Answer Out </source>
        <translation>应答出 </translation>
    </message>
    <message>
        <source>Answer In </source>
        <translation>应答入 </translation>
    </message>
    <message>
        <source>Redirection Out </source>
        <translation>重定向出 </translation>
    </message>
    <message>
        <source>Redirection In </source>
        <translation>重定向入 </translation>
    </message>
    <message>
        <source>Redirection Fail Out </source>
        <translation>重定向失败出 </translation>
    </message>
    <message>
        <source>Redirection Fail In </source>
        <translation>重定向失败入 </translation>
    </message>
    <message>
        <source>Server Fail Out </source>
        <translation>服务器失败出 </translation>
    </message>
    <message>
        <source>Server Fail In </source>
        <translation>服务器失败入 </translation>
    </message>
    <message>
        <source>Global Fail Out </source>
        <translation>全局失败出 </translation>
    </message>
    <message>
        <source>Global Fail In </source>
        <translation>全局失败入 </translation>
    </message>
    <message>
        <source>Register Out </source>
        <translation>注册出 </translation>
    </message>
    <message>
        <source>Register In </source>
        <translation>注册入 </translation>
    </message>
    <message>
        <source>Watch All</source>
        <translation>查看全部</translation>
    </message>
</context>
<context>
    <name>RuvSubBoardGeneralInfoTabPage</name>
    <message>
        <source>Error:Invalid IP address!</source>
        <translation>错误：无效的IP地址！</translation>
    </message>
    <message>
        <source>Error: failed to setting sntp parameters [%1]!</source>
        <translation>错误：设置SNTP参数失败 [%1]！</translation>
    </message>
    <message>
        <source>Info: success to setting sntp parameters</source>
        <translation>提示：设置SNTP参数成功</translation>
    </message>
    <message>
        <source>Error:Invalid Netmask!</source>
        <translation>错误：无效的子网掩码！</translation>
    </message>
    <message>
        <source>Error: set second net interface failure, ip address has exist !</source>
        <translation>错误：设置第二网口失败，IP地址已存在！</translation>
    </message>
    <message>
        <source>Info: success to setting second net interface parameters</source>
        <translation>提示：设置第二网口参数成功</translation>
    </message>
    <message>
        <source>Board Information </source>
        <translation>单板信息 </translation>
    </message>
    <message>
        <source>Hardware Version</source>
        <translation>硬件版本</translation>
    </message>
    <message>
        <source>Branch Version</source>
        <translation>分支版本</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>固件版本</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>SNTP setting</source>
        <translation>SNTP设置</translation>
    </message>
    <message>
        <source>   IP</source>
        <translation>   IP</translation>
    </message>
    <message>
        <source>   Interval</source>
        <translation>   间隔</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Second Port IP config</source>
        <translation>第二网口IP配置</translation>
    </message>
    <message>
        <source>   Netmask</source>
        <translation>   子网掩码</translation>
    </message>
    <message>
        <source>Forced Setting</source>
        <translation>强制设置</translation>
    </message>
</context>
<context>
    <name>RuvSubResourceBoardCfgDlg</name>
    <message>
        <source>RUV4000 Resource Daughter Board Property(DSP/XOIP)</source>
        <translation>RUV4000资源子板属性(DSP/XOIP)</translation>
    </message>
    <message>
        <source>RUV6000 Resource Daughter Board Property(DSP/XOIP)</source>
        <translation>RUV6000资源子板属性(DSP/XOIP)</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>IP Route Info</source>
        <translation>IP路由信息</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>网关</translation>
    </message>
    <message>
        <source>Mix</source>
        <translation>混音</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>容量</translation>
    </message>
    <message>
        <source>Statistical Info</source>
        <translation>统计信息</translation>
    </message>
    <message>
        <source>Ping</source>
        <translation>Ping</translation>
    </message>
    <message>
        <source>[E1/T1/J1]Config</source>
        <translation>[E1/T1/J1]配置</translation>
    </message>
    <message>
        <source>Status&gt; </source>
        <translation>状态&gt; </translation>
    </message>
    <message>
        <source>DSP Board</source>
        <translation>DSP板</translation>
    </message>
    <message>
        <source>XOIP Board</source>
        <translation>XOIP板</translation>
    </message>
    <message>
        <source>Unknown Board</source>
        <translation>未知单板</translation>
    </message>
</context>
<context>
    <name>RuvSubResourceBoardTreeWidget</name>
    <message>
        <source>&amp;DSP Board</source>
        <translation>DSP板(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;XOIP Board</source>
        <translation>XOIP板(&amp;X)</translation>
    </message>
    <message>
        <source>Error: failed to reset the board </source>
        <translation>错误：复位单板失败 </translation>
    </message>
</context>
<context>
    <name>RuvToolBar</name>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
</context>
<context>
    <name>RuvWatchallStatinfoDlg</name>
    <message>
        <source>Channel No</source>
        <translation>通道号</translation>
    </message>
    <message>
        <source>Decode Bytes</source>
        <translation>解码字节数</translation>
    </message>
    <message>
        <source>Hdlc Number </source>
        <translation>HDLC数 </translation>
    </message>
    <message>
        <source>Frame Error Number </source>
        <translation>帧错误数 </translation>
    </message>
    <message>
        <source>Filtered Number </source>
        <translation>过滤数 </translation>
    </message>
    <message>
        <source>Send To Prd Number </source>
        <translation>发送到PRD数 </translation>
    </message>
    <message>
        <source>Channel Id</source>
        <translation>通道号</translation>
    </message>
    <message>
        <source>Frame Sent</source>
        <translation>发送帧</translation>
    </message>
    <message>
        <source>Frame Receive</source>
        <translation>接收帧</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
</context>
<context>
    <name>Ruv_XOIP_BrdMixtureCfgTabPage</name>
    <message>
        <source>Two Track Cap</source>
        <translation>双轨能力</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>是</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Info: Set M3G[%1.%2] Mix failure!</source>
        <translation>提示：设置M3G[%1.%2]混音失败！</translation>
    </message>
    <message>
        <source>Info: Set XOIP[%1.%2] Mix failure!</source>
        <translation>提示：设置XOIP[%1.%2]混音失败！</translation>
    </message>
    <message>
        <source>Info: Set M3G[%1.%2] Mix Success!</source>
        <translation>提示：设置M3G[%1.%2]混音成功！</translation>
    </message>
    <message>
        <source>Info: Set XOIP[%1.%2] Mix Success!</source>
        <translation>提示：设置XOIP[%1.%2]混音成功！</translation>
    </message>
    <message>
        <source>Mix Type</source>
        <translation>混音类型</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>No Mix</source>
        <translation>不混音</translation>
    </message>
    <message>
        <source>Mix for record</source>
        <translation>录音混音</translation>
    </message>
    <message>
        <source>Mix for play</source>
        <translation>放音混音</translation>
    </message>
    <message>
        <source>Mix for record/play</source>
        <translation>录放音混音</translation>
    </message>
</context>
<context>
    <name>Ss7AddOptionsRow</name>
    <message>
        <source>options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>激活</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>StatinfoGeneralView</name>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>Public Info</source>
        <translation>公共信息</translation>
    </message>
    <message>
        <source>Total </source>
        <translation>总数 </translation>
    </message>
    <message>
        <source>Available Number </source>
        <translation>可用数 </translation>
    </message>
    <message>
        <source>Occupied Number </source>
        <translation>占用数 </translation>
    </message>
    <message>
        <source>Occupied Rate </source>
        <translation>占用率 </translation>
    </message>
    <message>
        <source>Start Rate </source>
        <translation>启动率 </translation>
    </message>
</context>
<context>
    <name>StatinfoTabPage</name>
    <message>
        <source>Private Info</source>
        <translation>私有信息</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>复位</translation>
    </message>
    <message>
        <source>Refresh Interval</source>
        <translation>刷新间隔</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Manually Refresh</source>
        <translation>手动刷新</translation>
    </message>
</context>
</TS>
